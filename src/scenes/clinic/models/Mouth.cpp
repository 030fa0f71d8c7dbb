#include "scenes/clinic/models/Mouth.h"

#include "engine/space/Shapes.h"
#include "scenes/clinic/models/Head.h"
#include "scenes/clinic/models/Paints.h"

#include <cmath>

namespace plombix::mouth {
namespace {

constexpr float ToothPitch = 18;   // degrees from tooth to tooth
constexpr float RowOffset = 0.68f; // from the middle of the mouth to the middle of a row
constexpr Vec3 Middle{0, MiddleHeight, 0};

Vec3 toHead(Vec3 world) {
    return (world - HeadCentre) / HeadScale;
}

Vec3 onArc(float yaw, float radius, float height) {
    return fromEuler({0, yaw, 0}) * Vec3(0, height, -radius);
}

// Falls from 1 to 0 as `x` goes from the middle to either end, the later the higher `power` is.
float roundedEdge(float x, float power) {
    return std::pow(std::max(1 - std::pow(std::abs(x), power), 0.f), 1 / power);
}

// The edge of the open mouth, clockwise from the top, with a dip in the upper lip.
Vec3 lipLine(float angle) {
    constexpr float Squareness = 2.7f;
    const Vec2 way{std::sin(angle), std::cos(angle)};
    const float reach =
        std::pow(std::pow(std::abs(way.x), Squareness) + std::pow(std::abs(way.y), Squareness), -1 / Squareness);
    Vec2 spot = way * reach * Vec2(2.02f, 1.42f);
    spot.x *= 1 + 0.05f * spot.y;
    spot.y -= spot.y > 0 ? 0.07f * std::exp(-12 * spot.x * spot.x) : 0;
    return CloseUpHead.skinAt(Vec2(toHead(Middle + Vec3(spot, 0))));
}

// A ridge behind the roots of a row.
Mesh gum(float sign) {
    const Mesh ridge = surface(12, 6, [&](float u, float v) {
        const Vec2 section = 0.44f * heading(220 * v - 110 - 45 * sign);
        return onArc(85 - 170 * u, ToothRadius - 0.42f + section.x, MiddleHeight + sign * 1.16f + section.y);
    });
    return ridge.colored(rgb(0xff9db0));
}

// The upper part of a dome that faces -z. Its middle is left open as far as `hollow`, where it would never be seen.
Mesh dome(Vec2 radii, float depth, float hollow = 0) {
    return surface(28, 4, [&](float u, float v) {
        const float fromFront = glm::mix(std::asin(hollow), glm::radians(110.f), v);
        return Vec3(heading(200 - 220 * u) * radii * std::sin(fromFront), -depth * std::cos(fromFront));
    });
}

Mesh throat() {
    const Mesh hollow = surface(8, 6, [](float u, float v) {
        const Vec2 spot = Vec2(u, v) * 2.f - 1.f;
        const Vec2 reach{2.35f * (1 - 0.15f * spot.y * spot.y), 1.6f};
        return Middle + Vec3(spot * reach, -0.9f * spot.x * spot.x);
    });
    return hollow.with([](Vertex& vertex) {
        vertex.normal = {0, 0, -1};
        const float outward = std::min(2.2f * glm::distance(vertex.uv, {0.5f, 0.55f}), 1.f);
        vertex.color = Vec3(glm::mix(rgb(0x4a1030), rgb(0xb8365f), outward));
    });
}

// The filling lies on the hole, and must meet it exactly where the hole is not dented.
constexpr int FineRows = 16;

float undented(Vec2) {
    return 0;
}

// `dent(spot)` pushes the front in. The back is left open: nobody sees it, and no tool reaches it.
Mesh toothShape(float sign, int rows, const std::function<float(Vec2)>& dent) {
    const Mesh shape = surface(rows + 1, rows, [&](float u, float v) {
        const float turn = 2 * u - 1;
        const float angle = glm::radians(85 * turn + 70 * std::pow(turn, 5.f));
        const float y = glm::mix(2 * v - 1, std::sin(glm::radians(180 * v - 90)), 0.75f);
        const float girth = roundedEdge(y, y * sign > 0 ? 2.7f : 4.5f); // round at the gum, square at the bite
        const float x = std::sin(angle);
        const Vec3 point = Vec3(x * girth, y, -std::copysign(roundedEdge(x, 2.3f), std::cos(angle)) * girth);
        return (point + Vec3(0, 0, point.z < 0 ? dent(Vec2(point)) : 0)) * ToothSize / 2.f;
    });
    return shape.with([&](Vertex& vertex) { vertex.uv = Vec2(vertex.position / ToothSize) + 0.5f; });
}

} // namespace

float rowSign(int position) {
    return position < TeethPerRow ? 1 : -1;
}

float toothYaw(int position) {
    return ((TeethPerRow - 1) / 2.f - position % TeethPerRow) * ToothPitch;
}

Vec3 toothCentre(int position) {
    return onArc(toothYaw(position), ToothRadius, MiddleHeight + rowSign(position) * RowOffset);
}

// Rings that spread from the lips over the head, as far round as the camera ever sees.
Mesh face() {
    const Vec3 inside{0, -0.65f, 0.1f};
    return withJawShade(surface(48, 10, [&](float u, float v) {
        const float angle = glm::radians(360 * u);
        const Vec3 lip = glm::normalize(lipLine(angle) - inside);
        const Vec2 evenlySpaced{0.6f * std::sin(angle), std::cos(angle)};
        const Vec2 outward = glm::normalize(glm::mix(glm::normalize(Vec2(lip)), evenlySpaced, std::min(1.5f * v, 1.f)));
        const float fromFront = glm::mix(std::acos(-lip.z), glm::radians(100.f), v * (1.6f - 0.6f * v));
        return CloseUpHead.skinToward(inside, {outward * std::sin(fromFront), -std::cos(fromFront)});
    }));
}

Mesh lips() {
    return loop(48, 0.06f, lipLine).frontOnly();
}

Mesh shoulders() {
    return dome({1.6f, 2}, 0.5f).at({0, -3.45f, 0.35f});
}

Mesh inside() {
    const Mesh tongue = ball({0.72f, 0.5f, 0.7f}, 15).turned({0, 0, -10}).at({0.4f, 2.72f, -0.6f}).frontOnly().paired();
    const Mesh uvula = tube({{0, 4.1f, -0.3f}, {0, 3.55f, -0.3f}}, {0.08f, 0.13f}, 8);
    return gum(1) + gum(-1) + tongue.colored(palette::Pink) + uvula.colored(rgb(0xe8557a)) + throat();
}

Mesh headrest() {
    return dome({1.65f, 2.9f}, 0.15f, 0.3f).colored(rgb(0x8f78ec)).at({0, -2.4f, 1});
}

Mesh tooth(float rowSign) {
    return toothShape(rowSign, 10, undented);
}

Mesh finelyCutTooth(float rowSign) {
    return toothShape(rowSign, FineRows, undented);
}

Mesh toothWithCavity(float rowSign) {
    return toothShape(rowSign, FineRows,
                      [](Vec2 spot) { return 0.3f * (1 - glm::smoothstep(0.2f, 0.65f, glm::length(spot))); });
}

Mesh lump() {
    return surface(16, 11, [](float u, float v) {
        const float angle = glm::radians(360 * u);
        const float fromFront = glm::radians(115 * v);
        const float radius = 0.2f + 0.022f * std::cos(4 * angle) * v;
        return Vec3(Vec2(std::sin(angle), std::cos(angle)) * radius * std::sin(fromFront),
                    -0.15f * std::cos(fromFront));
    });
}

Mesh bracket() {
    return roundedBox({0.27f, 0.27f, 0.08f}, 0.04f).colored(palette::Steel) +
           hoop(0.085f, 0.055f, 10).colored(palette::Purple).at({0, 0, -0.06f});
}

} // namespace plombix::mouth
