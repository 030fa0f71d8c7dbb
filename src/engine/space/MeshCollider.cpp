/*
 * Finds where rays hit the triangles of meshes, and whether a sphere touches a mesh's box. castRay
 * goes through the listed solids and hands each mesh collider the distance of the best hit so far,
 * so that hitBy only reports what is no farther. Both tests work in the mesh's own space and give
 * their results in world units.
 */
#include "engine/space/MeshCollider.h"

#include <glm/gtx/intersect.hpp>

#include <limits>

namespace plombix {

// The hit merely points to its collider, so it must not be used after that is gone.
Object& RayHit::object() const {
    return collider->object();
}

MeshCollider::MeshCollider(SharedMesh mesh, int layer)
    : mesh(std::move(mesh)), layer(layer), low_(std::numeric_limits<float>::max()), high_(-low_) {
    // The parameter of the same name has been moved from, hence this->mesh.
    for (const Vertex& vertex : this->mesh->vertices()) {
        low_ = glm::min(low_, vertex.position);
        high_ = glm::max(high_, vertex.position);
    }
}

std::optional<RayHit> MeshCollider::hitBy(const Ray& ray, float reach) const {
    // The direction keeps the object's scale, so that distances stay in world units.
    const Mat4 toLocal = glm::inverse(object().worldMatrix());
    const Vec3 origin(toLocal * glm::vec4(ray.origin, 1));
    // With the object scaled by 2, this has length 0.5, so a triangle 3 local units away gives a
    // distance of 6, as in the world.
    const Vec3 direction(toLocal * glm::vec4(ray.direction, 0));
    // A cheap first test: how far the ray's line passes from the centre of the box, against the
    // radius of the sphere around that box.
    const float passesBy = glm::length(glm::cross((low_ + high_) / 2.f - origin, glm::normalize(direction)));
    if (passesBy > glm::distance(low_, high_) / 2)
        return {};

    std::optional<RayHit> nearest;
    for (int triangle = 0; triangle < mesh->triangleCount(); ++triangle) {
        const auto corner = [&](int which) -> auto& {
            return mesh->vertices()[mesh->indices()[3 * triangle + which]];
        };
        const Vertex &a = corner(0), &b = corner(1), &c = corner(2);
        Vec2 weights;
        float distance = 0;
        // The cross product points out of the triangle's front, so only rays that run against it
        // count.
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), direction) < 0 &&
            glm::intersectRayTriangle(origin, direction, a.position, b.position, c.position, weights, distance) &&
            distance >= 0 && distance <= reach) {
            nearest = {this, triangle, distance, a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y};
            // From here on, only triangles at least as near can replace this hit.
            reach = distance;
        }
    }
    return nearest;
}

bool MeshCollider::touches(Vec3 centre, float radius) const {
    const Mat4 toWorld = object().worldMatrix();
    // A centre inside the box stays where it is, which makes the distance 0.
    const Vec3 nearest = glm::clamp(Vec3(glm::inverse(toWorld) * glm::vec4(centre, 1)), low_, high_);
    return glm::distance(centre, Vec3(toWorld * glm::vec4(nearest, 1))) <= radius;
}

std::optional<RayHit> castRay(const Ray& ray, float reach, std::optional<int> layer) {
    std::optional<RayHit> nearest;
    for (const Solid* solid : Solid::listed()) {
        // MeshCollider is final, so an exact match of type is enough for the cast below.
        if (typeid(*solid) != typeid(MeshCollider))
            continue;
        const auto& collider = static_cast<const MeshCollider&>(*solid);
        // Without a layer asked for, the collider's own is compared with itself and passes.
        if (collider.layer != layer.value_or(collider.layer))
            continue;
        if (const auto hit = collider.hitBy(ray, nearest ? nearest->distance : reach))
            nearest = hit;
    }
    return nearest;
}

} // namespace plombix
