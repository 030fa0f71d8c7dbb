/*
 * Shapes a head by formula: an oval above the ears and a squarer curve below them give the
 * outline, which the cheeks then stretch sideways. The skin, the picture patches, the moustache
 * and the beard take their points from skinAt or skinToward, so they follow a change of jaw or
 * cheeks. The ears sit at fixed numbers instead.
 */
#include "scenes/clinic/models/Head.h"

#include "engine/space/Shapes.h"

#include <cmath>

namespace plombix {
namespace {

// How wide the head is at a height, from 0 at the crown and the chin to 1 at the ears.
float girth(const Head& head, float y) {
    // Below the ears a higher power makes a squarer jaw. With jawLength 0.92 and jawSquareness
    // 2.4, y = -0.46 gives a reach of 0.5 and a girth of about 0.92.
    const float power = y > 0 ? 2 : head.jawSquareness;
    const float reach = y > 0 ? y / SkullRadii.y : -y / head.jawLength;
    // Past the crown or chin the base would turn negative and pow would give NaN, hence the early
    // 0.
    return reach >= 1 ? 0 : std::pow(1 - std::pow(reach, power), 1 / power);
}

// Grows from 1 just above the ears to 1 + cheeks at y = -0.9 and below.
float widening(const Head& head, float y) {
    return 1 + head.cheeks * glm::smoothstep(-0.15f, 0.9f, -y);
}

Mesh moustache(const Head& head) {
    const auto over = [&](float x, float y) { return head.skinAt({x, y}) + Vec3(0, 0, -0.06f); };
    return tube({over(0.07f, -0.29f), over(0.2f, -0.32f), over(0.35f, -0.31f), over(0.46f, -0.22f)},
                {0.055f, 0.075f, 0.045f, 0.012f})
        .paired();
}

// A wavy band from ear to ear, thickest at the chin.
Mesh beard(const Head& head, float thickness) {
    constexpr int StepsPerSide = 8;
    const Vec3 mouth{0, -0.52f * head.jawLength, 0};
    std::vector<Vec3> path;
    std::vector<float> radii;
    for (int step = -StepsPerSide; step <= StepsPerSide; ++step) {
        const float side = float(step) / StepsPerSide;
        const float angle = glm::radians(112 * side);
        const Vec3 root = head.skinToward(mouth, {std::sin(angle), -0.8f * std::cos(angle), -0.3f});
        // Even steps swell and odd ones shrink, which makes the waves. For a thickness of 0.23 the
        // radius is about 0.26 at the chin and 0.10 at the ends.
        radii.push_back(thickness * (1 - 0.6f * std::abs(side)) * (step % 2 == 0 ? 1.12f : 0.84f));
        path.push_back(root - Vec3(0, 0, 0.12f + thickness * std::cos(angle / 2))); // clear of the skin, to be outlined
    }
    return tube(path, radii, 8);
}

} // namespace

Vec3 Head::skinAt(Vec2 spot) const {
    const float width = girth(*this, spot.y);
    const float x = spot.x / widening(*this, spot.y);
    // A spot outside the outline would need the root of a negative number; the clamp puts it at z
    // = 0 instead.
    return {spot, -SkullRadii.z * std::sqrt(std::max(width * width - x * x, 0.f))};
}

// Steps of 2, 1, 0.5 and so on are kept only if they stay within the skin, so the result ends just
// inside it, to within about 0.000004. `inside` must itself lie in the head.
Vec3 Head::skinToward(Vec3 inside, Vec3 direction) const {
    Vec3 step = 2.f * glm::normalize(direction);
    for (int halving = 0; halving < 20; ++halving, step /= 2) {
        const Vec3 next = inside + step;
        if (std::hypot(next.x / widening(*this, next.y), next.z / SkullRadii.z) < girth(*this, next.y))
            inside = next;
    }
    return inside;
}

Mesh withJawShade(const Mesh& skin) {
    const Vec3 shade(rgb(0xe6c8bd)); // a warm brown over any skin
    return skin.with([&](Vertex& vertex) {
        // Needs finished normals: a normal facing the viewer (z of -0.8 or less) gets no shade,
        // however far it points down.
        const float away = glm::smoothstep(-0.8f, -0.25f, vertex.normal.z);
        const float down = 1 - glm::smoothstep(-0.55f, 0.05f, vertex.normal.y);
        vertex.color *= glm::mix(Vec3(1), shade, away * down);
    });
}

Mesh Head::skin() const {
    return withJawShade(surface(32, 22, [&](float u, float v) {
        return skinToward({}, fromEuler({180 * v - 90, -360 * u, 0}) * Vec3(0, 0, -1));
    }));
}

Mesh Head::patch(Vec2 centre, Vec2 size) const {
    // The small lift towards the viewer keeps the picture from sinking into the skin.
    return surface(10, 6,
                   [&](float u, float v) { return skinAt(centre + (Vec2(u, v) - 0.5f) * size) + Vec3(0, 0, -0.015f); });
}

Mesh Head::eyePatch() const {
    return patch({0, 0.08f}, {1.6f, 0.8f});
}

Mesh Head::ears() const {
    // The inner ball reaches z = -0.12, past the outer one's -0.1, so its pink shows from the
    // front.
    const Mesh ear =
        ball({0.16f, 0.2f, 0.1f}) + ball({0.07f, 0.11f, 0.04f}, 10).colored(rgb(0xf0cfc8)).at({0.04f, 0, -0.08f});
    return ear.at({1.05f, -0.08f, -0.14f}).paired();
}

Mesh Head::nosePatch() const {
    return patch({0, -0.15f}, {0.3f, 0.15f});
}

Mesh Head::facialHair(LevelManager::FaceType type) const {
    using enum LevelManager::FaceType;
    switch (type) {
    case Moustache: return moustache(*this).colored(rgb(0x3a2c33));
    case BlueMoustache: return moustache(*this).colored(rgb(0x3d9bf0));
    case BrownMoustache: return moustache(*this).colored(rgb(0x8a5028));
    case BigBeard: return beard(*this, 0.23f).colored(rgb(0xb8571d));
    case GreyBeard: return (beard(*this, 0.19f) + moustache(*this)).colored(rgb(0xe2e6f0));
    // The height is a share of the jaw, so the spot stays on the chin of a short head and a long
    // one.
    case ChinSpot: return ball(0.035f, 12).colored(rgb(0x6b3d24)).at(skinAt({0.36f, -0.87f * jawLength}));
    case Plain: break;
    }
    return {};
}

} // namespace plombix
