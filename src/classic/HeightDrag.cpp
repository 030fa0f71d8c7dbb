/*
 * Moves a tool up and down with the pointer: begin fixes the plane and the grip, and follow then
 * uses both on each call, so begin must come first.
 */
#include "classic/HeightDrag.h"

namespace plombix {

void HeightDrag::begin(const Object& tool, const Camera& camera) {
    objPlane = {tool.position(), -camera.forward()};
    const Ray ray = camera.rayThrough(pointer().position());
    m0 = tool.position() - objPlane.cut(ray).value_or(ray.origin);
}

void HeightDrag::follow(Object& tool, const Camera& camera, float lowest, float highest) const {
    if (const auto finger = objPlane.cut(camera.rayThrough(pointer().position()))) {
        const Vec3 place = tool.position();
        // Adding the grip offset avoids a jump: a tool at height 1.2 gripped at 1.0 goes to 1.7
        // when the finger reaches 1.5, limits permitting.
        tool.setPosition(Vec3(place.x, glm::clamp(finger->y + m0.y, lowest, highest), place.z));
    }
}

} // namespace plombix
