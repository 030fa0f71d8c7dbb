/*
 * On a press, casts a ray through the pointer and removes the triangle it hit, provided the hit
 * belongs to this object.
 */
#include "core/aids/CutMesh.h"

#include "engine/space/Camera.h"
#include "engine/space/MeshCollider.h"

namespace plombix {

void CutMesh::onFrame() {
    if (!pointer().wentDown())
        return;
    const auto hit = castRay(Camera::main().rayThrough(pointer().position()), 1000);
    if (hit && &hit->object() == &object())
        hit->collider->mesh->removeTriangle(hit->triangle);
}

} // namespace plombix
