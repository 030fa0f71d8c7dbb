#pragma once

#include "engine/space/Mesh.h"
#include "engine/space/Ray.h"
#include "engine/space/TriggerProbe.h"

namespace plombix {

class MeshCollider;

struct RayHit {
    const MeshCollider* collider;
    int triangle;
    float distance;
    Vec2 uv;

    Object& object() const;
};

// Rays meet the fronts of its mesh's triangles, as they are now. Probes meet the box that the mesh first filled.
class MeshCollider final : public Solid {
public:
    explicit MeshCollider(SharedMesh mesh, int layer = 0);

    const SharedMesh mesh;
    const int layer;

    std::optional<RayHit> hitBy(const Ray& ray, float reach) const;
    bool touches(Vec3 centre, float radius) const override;

private:
    Vec3 low_;
    Vec3 high_;
};

// The nearest hit on a running mesh collider, of one layer or of any.
std::optional<RayHit> castRay(const Ray& ray, float reach, std::optional<int> layer = {});

} // namespace plombix
