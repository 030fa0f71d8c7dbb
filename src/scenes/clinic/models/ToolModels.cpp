/*
 * Assembles each tool from simple solids, listed from the tip at the origin downwards. Parts are
 * coloured before they are added together, so that each keeps its own paint. The scaler, grinder
 * and bracket wand end in the shared grip, whose `top` has to match the height where the part
 * above it stops.
 */
#include "scenes/clinic/models/ToolModels.h"

#include "engine/space/Shapes.h"
#include "scenes/clinic/models/Mouth.h"
#include "scenes/clinic/models/Paints.h"

namespace plombix {
namespace {

using namespace palette;

// The profile starts and ends on the axis, so this is a closed disc and not an open ring. It can
// therefore also serve as the end plate of the filler's plunger.
Mesh band(float radius, float height, Color color) {
    return lathe({{0, -0.05f}, {radius, -0.035f}, {radius, 0.035f}, {0, 0.05f}}, 14).colored(color).at({0, height, 0});
}

// The chubby grip that most tools share, from `top` downward.
Mesh grip(float top, Color color, Color bands) {
    const Mesh body = tube({{0, 0, 0}, {0, -1.35f, 0}}, {0.11f, 0.17f, 0.18f, 0.13f}, 14).colored(color);
    // Body and bands are built from height 0 and moved together: a top of -0.8 puts the lower end
    // at -2.15.
    return (body + band(0.16f, -0.16f, bands) + band(0.18f, -0.34f, bands)).at({0, top, 0});
}

} // namespace

Mesh scalerModel() {
    const Mesh hook =
        tube({{0, 0, 0}, {0.13f, 0.1f, 0}, {0.29f, 0, 0}, {0.27f, -0.24f, 0}, {0.14f, -0.46f, 0}, {0.12f, -0.8f, 0}},
             {0.018f, 0.042f, 0.055f});
    // The hook ends at x = 0.12, y = -0.8, so the grip is shifted sideways to meet it.
    return hook.colored(Steel) + grip(-0.8f, Mint, White).at({0.12f, 0, 0});
}

Mesh fillerModel() {
    const Mesh nozzle = tube({{0, 0, 0}, {0, -0.55f, 0}}, {0.025f, 0.075f}).colored(Steel);
    const Mesh barrel = tube({{0, -0.72f, 0}, {0, -1.55f, 0}}, {0.21f}, 16).colored(Orange);
    // Centred just within the barrel's radius of 0.21, so that its front half stands out towards
    // the viewer.
    const Mesh gauge = roundedBox({0.15f, 0.62f, 0.08f}, 0.04f).colored(Cream).at({0, -1.13f, -0.19f});
    const Mesh plunger = tube({{0, -1.7f, 0}, {0, -2.15f, 0}}, {0.06f}) + band(0.22f, -2.2f, Blue);
    const Mesh wings = roundedBox({0.78f, 0.12f, 0.44f}, 0.06f).colored(Blue).at({0, -1.68f, 0});
    return ball(0.06f, 10) + nozzle + barrel + gauge + wings + plunger;
}

Mesh grinderModel() {
    const Mesh neck = tube({{0, 0, -0.13f}, {0, -0.3f, -0.14f}, {0, -0.75f, 0}}, {0.075f, 0.06f, 0.09f}).colored(Steel);
    return neck + grip(-0.75f, Purple, Yellow) + ball({0.08f, 0.11f, 0.05f}, 12).colored(Pink).at({0, -1.4f, -0.17f});
}

Mesh grinderDiscModel() {
    const auto teeth = [](float angle) {
        // Eight bumps around the rim, with the radius going between 0.16 and 0.2.
        return Vec2(std::sin(angle), std::cos(angle)) * (0.18f + 0.02f * std::cos(8 * angle));
    };
    return cushion(0.09f, teeth).colored(Blue);
}

Mesh paintBrushModel() {
    const Mesh bristles = lathe({{0, -0.62f}, {0.13f, -0.55f}, {0.18f, -0.38f}, {0.11f, -0.16f}, {0, 0.04f}}, 14);
    // Painted by height along one mesh: the tip down to -0.34 is blue, the rest stays the colour
    // of bristle.
    const auto dipped = [](Vertex& vertex) { vertex.color = Vec3(vertex.position.y > -0.34f ? Blue : rgb(0xf7d9a8)); };
    const Mesh handle = tube({{0, -0.9f, 0}, {0, -2.25f, 0}}, {0.125f, 0.165f, 0.12f, 0.07f}, 14).colored(Pink);
    return bristles.with(dipped) + tube({{0, -0.66f, 0}, {0, -0.84f, 0}}, {0.135f}, 14).colored(Yellow) + handle;
}

Mesh bracketWandModel() {
    const Mesh prong =
        tube({{0.16f, -0.02f, 0}, {0.19f, -0.25f, 0}, {0.04f, -0.55f, 0}, {0.02f, -0.8f, 0}}, {0.03f, 0.05f});
    return mouth::bracket() + prong.paired().colored(Steel) + grip(-0.8f, Yellow, Orange);
}

// The jaw passes through the joint at the origin and comes out on the left, where the handle takes
// over. Its end is 0.72 above the joint, so placing this at PlierJoint brings that end to height
// 0, like the tips of the other tools. The rivet shows on both faces.
Mesh plierHalfModel() {
    const Mesh jaw = tube({{0.07f, 0.72f, 0}, {0.22f, 0.5f, 0}, {0.17f, 0.2f, 0}, {0, 0, 0}, {-0.14f, -0.3f, 0}},
                          {0.05f, 0.09f, 0.09f, 0.075f});
    const Mesh handle = tube({{-0.16f, -0.36f, 0}, {-0.27f, -0.8f, 0}, {-0.2f, -1.35f, 0}}, {0.11f, 0.135f, 0.1f}, 12);
    return (jaw + ball({0.16f, 0.16f, 0.11f})).colored(Steel) + handle.colored(Blue) +
           ball(0.07f, 10).colored(Yellow).at({0, 0, -0.1f}) + ball(0.07f, 10).colored(Yellow).at({0, 0, 0.1f});
}

} // namespace plombix
