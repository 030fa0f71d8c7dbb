/*
 * Chooses the main camera and maps between the world and the 2D screen by way of focalLength.
 */
#include "engine/space/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace plombix {

const Camera& Camera::main() {
    if (listed().empty())
        throw EngineError("no camera is running");
    // Of cameras with equal priority, max returns the first, which is the one that began running
    // first.
    return *std::ranges::max(listed(), {}, &Camera::priority);
}

Vec2 Camera::toScreen(Vec3 world) const {
    const Vec3 seen = glm::inverse(object().rotation()) * (world - object().position());
    return Vec2(seen) * focalLength / seen.z;
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    return {object().position(), object().rotation() * glm::normalize(Vec3(screenPoint, focalLength))};
}

Mat4 Camera::projection(const Rect& view) const {
    constexpr float Nearest = 1;
    constexpr float Farthest = 50;
    // With a focalLength of 1800, a view edge at 900 lies at 0.5 on the near plane.
    const Vec2 low = view.min * Nearest / focalLength;
    const Vec2 high = view.max * Nearest / focalLength;
    return glm::frustumLH_NO(low.x, high.x, low.y, high.y, Nearest, Farthest) * glm::inverse(object().worldMatrix());
}

} // namespace plombix
