#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plombix {

// x runs right, y up and z into the screen. Angles are degrees; a positive z turns anticlockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4; // red, green, blue and alpha from 0 to 1, not premultiplied

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};

inline Color rgb(unsigned hex, float alpha = 1) {
    return {Vec3((hex >> 16) & 255, (hex >> 8) & 255, hex & 255) / 255.f, alpha};
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    bool contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
    Rect within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
};

// Euler angles turn about z first, then x, then y.
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation); // each from 0 up to 360

// The turn from one angle to another the short way round, from -180 to 180.
float shortestTurn(float from, float to);

// Steps toward the target and lands exactly on it.
float moveToward(float value, float target, float step);
Vec3 moveToward(Vec3 value, Vec3 target, float step);

inline Vec2 transformed(const Mat4& matrix, Vec2 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The unit vector at this angle from the x axis.
inline Vec2 heading(float degrees) {
    return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
}

} // namespace plombix
