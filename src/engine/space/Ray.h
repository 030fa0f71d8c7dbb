#pragma once

#include "engine/Math.h"

#include <optional>

namespace plombix {

struct Ray {
    Vec3 origin;
    Vec3 direction; // of length 1

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 point{0};
    Vec3 normal{0};

    // Where the ray passes through, unless it runs alongside or away.
    std::optional<Vec3> cut(const Ray& ray) const {
        const float approach = glm::dot(ray.direction, normal);
        const float gap = glm::dot(point - ray.origin, normal);
        if (glm::abs(approach) < 1e-6f || gap / approach <= 0)
            return {};
        return ray.at(gap / approach);
    }
};

} // namespace plombix
