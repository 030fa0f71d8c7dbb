/*
 * Tests the finger, moves the pain bar, casts a ray along a tool's axis and takes away the
 * material that it hits. The bar's fill amount is itself the stored pain, so there is no second
 * value to keep in step. A hit from aim carries the collider and the triangle that wipeAround and
 * deleteTri work on.
 */
#include "classic/ToolWork.h"

#include "classic/AudioManager.h"
#include "classic/UIHandler.h"
#include "engine/space/MeshRenderer.h"
#include "services/Device.h"

namespace plombix {

bool fingerAtWork() {
    return pointer().held() && app().game().clock.scale > 0;
}

float& pain() {
    return UIHandler::instance->painBar->fillAmount;
}

void raisePain(float rate) {
    // At a rate of 0.5 an empty bar is full after two seconds.
    pain() = moveToward(pain(), 1, rate * app().game().clock.delta);
}

void letPainFall() {
    pain() = moveToward(pain(), 0, app().game().clock.delta);
}

void showPainBar() {
    UIHandler::instance->painBar->object().parent()->setActive(true);
}

void vibrate() {
    if (preferences().getInt("Vibration", 1) == 1)
        service<Device>().vibrate();
}

std::optional<RayHit> aim(const Object& tool, Vec3 axis, float reach, std::optional<int> layer) {
    return castRay({tool.position(), tool.rotation() * axis}, reach, layer);
}

void placeCursorRing(Object& ring, float xAtTool, const Object& tool, Vec3 axis, int layer) {
    // With xAtTool at 2 and a hit 0.5 away, x becomes 1.5. Without a hit within 1.5 the ring stays
    // where it was.
    if (const auto hit = aim(tool, axis, 1.5f, layer))
        ring.localPosition.x = xAtTool - hit->distance;
}

void wipeAround(const RayHit& hit, const Object& tool, Vec3 axis) {
    const Vec3 touched = tool.position() + tool.rotation() * axis * hit.distance;
    // The touched point is in world space, while the mesh is wiped in its own, hence the inverse
    // matrix.
    hit.collider->mesh->wipeAround(hit.triangle,
                                   Vec3(glm::inverse(hit.object().worldMatrix()) * glm::vec4(touched, 1)));
}

bool deleteTri(const RayHit& hit, float leastShare) {
    Object& piece = hit.object();
    const auto remaining = static_cast<float>(hit.collider->mesh->indices().size());
    // The parent still has the whole mesh, so it gives the full count: 300 indices left of 3000
    // are a share of 0.1, which ends the piece at a leastShare of 0.2.
    const auto total = static_cast<float>(piece.parent()->get<MeshRenderer>().mesh->indices().size());
    logDebug("Total Mesh: ", total, " Remaining Mesh: ", remaining, " ", remaining / total);
    if (remaining / total < leastShare) {
        piece.setActive(false);
        logDebug("Ye tou saaf hogaya");
        return true;
    }
    hit.collider->mesh->removeTriangle(hit.triangle);
    hit.collider->mesh->removeWipedTriangles(); // what no longer shows is no longer left to do
    return false;
}

void stopSounds(std::initializer_list<int> effects) {
    for (const int effect : effects)
        AudioManager::instance->StopSFX(effect);
}

} // namespace plombix
