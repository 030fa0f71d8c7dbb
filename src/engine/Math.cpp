#include "engine/Math.h"

#include <cmath>

namespace plombix {

namespace {

float wrapped(float degrees) {
    // Rounding must not turn an upright object into one at 359.99999 degrees.
    return std::abs(degrees) < 1e-4f ? 0 : glm::mod(degrees, 360.f);
}

} // namespace

Quat fromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    Vec3 angle{std::asin(glm::clamp(-m[2][1], -1.f, 1.f)), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    if (std::abs(m[2][1]) > 0.99999f) // looking straight up or down, yaw and roll are one and the same
        angle = {angle.x, std::atan2(-m[0][2], m[0][0]), 0};
    angle = glm::degrees(angle);
    return {wrapped(angle.x), wrapped(angle.y), wrapped(angle.z)};
}

float shortestTurn(float from, float to) {
    return std::remainder(to - from, 360.f);
}

float moveToward(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}

Vec3 moveToward(Vec3 value, Vec3 target, float step) {
    const float distance = glm::distance(value, target);
    return distance <= step ? target : value + (target - value) * (step / distance);
}

} // namespace plombix
