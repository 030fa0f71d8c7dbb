/*
 * On a press, casts a ray of length 100 through the pointer and moves the object toward the point
 * hit; a miss leaves it in place.
 */
#include "core/aids/MoveToClickPoint.h"

#include "engine/space/Camera.h"
#include "engine/space/MeshCollider.h"

namespace plombix {

void MoveToClickPoint::onFrame() {
    if (!pointer().wentDown())
        return;
    const Ray ray = Camera::main().rayThrough(pointer().position());
    if (const auto hit = castRay(ray, 100))
        object().setPosition(moveToward(object().position(), ray.at(hit->distance), 1));
}

} // namespace plombix
