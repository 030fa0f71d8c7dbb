/*
 * Builds the clinic's walls, floor and furnishings, each as a single mesh with its colours in it.
 * Parts are shaped around their own origin, coloured, moved into place and added up, and parts
 * that touch are sunk into each other a little so that no gap shows. The order of calls matters: a
 * colour or a turn applies to what has been joined so far, so parts with other colours are added
 * afterwards.
 */
#include "scenes/clinic/models/Furniture.h"

#include "engine/space/Shapes.h"
#include "scenes/clinic/models/Paints.h"

namespace plombix {
namespace {

using namespace palette;

// Shared by the plaster, the lower panel and the rails, so that they end together.
constexpr float RoomWidth = 14;

// The profile runs back to the axis at the top, so the pot is closed and slightly domed; whatever
// stands in it simply pokes through the lid.
Mesh pot(float radius, float height) {
    return lathe({{0, 0},
                  {0.7f * radius, 0.03f * height},
                  {0.88f * radius, 0.5f * height},
                  {radius, 0.95f * height},
                  {0, height}});
}

Mesh toothbrush(Color color) {
    return tube({{0, 0, 0}, {0, 0.55f, 0}}, {0.03f}, 8).colored(color) +
           roundedBox({0.09f, 0.16f, 0.06f}, 0.025f).at({0.06f, 0.48f, 0});
}

// The lowest point of the skin is 0.4 under the centre, where the knot sits and the string ends.
// All strings start at the same point, and the middle one of their three points stays nearer the
// axis than a straight line would, so they rise steeply first and then spread.
Mesh balloon(Color color, Vec3 centre) {
    const Mesh skin = lathe({{0, -0.4f}, {0.1f, -0.35f}, {0.27f, -0.12f}, {0.3f, 0.1f}, {0.18f, 0.29f}, {0, 0.34f}});
    const Vec3 knot = centre - Vec3(0, 0.4f, 0);
    return (skin.at(centre) + ball(0.045f, 8).at(knot)).colored(color) +
           tube({{0, 0.1f, 0}, knot * Vec3(0.3f, 0.55f, 0.5f), knot}, {0.003f}, 5);
}

} // namespace

Mesh wallModel() {
    // The plaster spans heights 1.2 to 9.2 and the lower panel 0 to 1.2; the upper rail covers the
    // seam. The colour is blended per vertex along uv.y.
    const Mesh plaster = sheet({RoomWidth, 8}).at({0, 5.2f, 0}).with([](Vertex& vertex) {
        vertex.color = Vec3(glm::mix(rgb(0xa8ebe6), rgb(0xe0fbf4), vertex.uv.y));
    });
    const auto rail = [](float height, float radius) {
        return tube({{-RoomWidth / 2, height, 0}, {RoomWidth / 2, height, 0}}, {radius}, 8);
    };
    return rail(1.2f, 0.06f) + rail(0.07f, 0.1f) + plaster +
           sheet({RoomWidth, 1.2f}).colored(rgb(0x6fcfe0)).at({0, 0.6f, 0});
}

// Squares that each carry the whole tile picture, from the wall toward the camera.
Mesh floorModel() {
    constexpr float Side = 1.5f;
    const Mesh square = sheet(Vec2(Side)).turned({90, 0, 0});
    Mesh floor;
    for (int row = 0; row < 7; ++row) {
        // Nine columns lie centred on x = 0. Half a side is added to the row so that the first
        // square starts at the wall: its centre is at z -0.75, and the seventh row ends at -10.5.
        for (int column = -4; column <= 4; ++column)
            floor += square.at({column * Side, 0, -(row + 0.5f) * Side});
    }
    return floor;
}

Mesh lampModel() {
    const Mesh pole =
        tube({{0, 0.1f, 0}, {0, 1.2f, 0}, {0, 2.3f, 0}, {0.08f, 2.75f, -0.1f}, {0.3f, 2.8f, -0.25f}}, {0.05f});
    // The flat ball is centred on the shade's underside, so its lower half shows as the bulb.
    const Mesh shade = lathe({{0, 0}, {0.34f, 0.02f}, {0.33f, 0.14f}, {0.17f, 0.3f}, {0, 0.34f}}).colored(Orange) +
                       ball({0.25f, 0.12f, 0.25f}).colored(rgb(0xfff7b0));
    // Shade and bulb are tipped and shrunk as one about their own origin, then hung by the end of
    // the pole.
    return (pole + ball({0.3f, 0.1f, 0.3f}).at({0, 0.06f, 0})).colored(Steel) +
           shade.turned({28, 0, 18}).scaled(Vec3(0.8f)).at({0.36f, 2.58f, -0.38f});
}

Mesh cabinetModel() {
    Mesh cabinet = roundedBox({1.5f, 1.3f, 0.8f}, 0.1f).colored(Cream).at({0, 0.68f, 0}) +
                   roundedBox({1.66f, 0.14f, 0.94f}, 0.07f).colored(Purple).at({0, 1.38f, 0});
    // The drawers are centred at 1.06, 0.68 and 0.3. Each is 0.3 high, so a step of 0.38 leaves
    // gaps of 0.08.
    float height = 1.06f;
    for (const Color& color : {Pink, Yellow, Mint}) {
        const Mesh drawer = roundedBox({1.24f, 0.3f, 0.12f}, 0.06f).colored(color) + ball(0.06f, 10).at({0, 0, -0.1f});
        cabinet += drawer.at({0, height, -0.42f});
        height -= 0.38f;
    }
    const Mesh cup = pot(0.16f, 0.32f).colored(Blue) + toothbrush(Pink).turned({0, 0, -14}).at({0.02f, 0.1f, 0}) +
                     toothbrush(Green).turned({0, 180, -14}).at({-0.02f, 0.1f, 0});
    const Mesh bottle = tube({{0, 0.12f, 0}, {0, 0.3f, 0}}, {0.13f}, 14).colored(Orange) +
                        roundedBox({0.13f, 0.12f, 0.13f}, 0.04f).at({0, 0.47f, 0});
    // The top board ends at 1.45, so cup and bottle at 1.44 stand just inside it.
    return cabinet + cup.at({-0.3f, 1.44f, -0.1f}) + bottle.at({0.2f, 1.44f, -0.1f});
}

// The size is measured between the middles of the bars, so the frame reaches a little beyond it.
// The bars across are thicker and further forward, which hides the ends of the uprights.
Mesh frameModel(Vec2 size, Color color) {
    const Vec2 half = size / 2.f;
    const Mesh upright = tube({{half.x, -half.y, 0}, {half.x, half.y, 0}}, {0.06f});
    const Mesh across = tube({{-half.x, 0, -0.03f}, {half.x, 0, -0.03f}}, {0.075f});
    return (upright.paired() + across.at({0, half.y, 0}) + across.at({0, -half.y, 0})).colored(color);
}

Mesh plantModel() {
    Mesh plant =
        pot(0.27f, 0.42f).colored(Orange) + hoop(0.26f, 0.09f).turned({90, 0, 0}).colored(Orange).at({0, 0.41f, 0});
    // Raised by its own half height, so that each lean turns the leaf about its foot.
    const Mesh leaf = ball({0.12f, 0.36f, 0.04f}, 14).at({0, 0.36f, 0});
    for (const float lean : {-52.f, 52.f, -26.f, 26.f, 0.f}) {
        // The widest leaves and the upright one are green and stand in front; the two between them
        // are lighter and set behind.
        const bool outer = std::abs(lean) > 40 || lean == 0;
        plant += leaf.colored(outer ? Green : Mint).turned({0, 0, lean}).at({0, 0.38f, outer ? -0.06f : 0.05f});
    }
    return plant;
}

Mesh balloonsModel() {
    return roundedBox(Vec3(0.22f), 0.06f).colored(Red).at({0, 0.11f, 0}) + balloon(Pink, {-0.24f, 2.05f, -0.1f}) +
           balloon(Yellow, {0.3f, 2.1f, 0}) + balloon(Purple, {0, 2.55f, 0.15f});
}

Mesh fishStandModel() {
    const Mesh stand =
        lathe({{0, 0}, {0.27f, 0.02f}, {0.09f, 0.14f}, {0.08f, 0.34f}, {0.3f, 0.45f}, {0, 0.5f}}).colored(Yellow);
    // The bowl's bottom is at 0.45, below the stand's top at 0.5, so it rests in the stand. The
    // hoop lies just under the bowl's top and makes its rim.
    const Mesh bowl = ball({0.37f, 0.33f, 0.37f}, 24).colored(rgb(0x9fe4ff)).at({0, 0.78f, 0});
    return stand + bowl + hoop(0.22f, 0.07f).turned({90, 0, 0}).at({0, 1.07f, 0});
}

Mesh teddyModel() {
    const Mesh ear =
        ball({0.11f, 0.11f, 0.06f}, 12).colored(Brown) + ball(0.055f, 10).colored(Blush).at({0, 0, -0.03f});
    const Mesh leg = tube({{0.14f, 0.13f, -0.1f}, {0.28f, 0.13f, -0.34f}}, {0.125f}).colored(Brown) +
                     ball(0.08f, 10).colored(Cream).at({0.3f, 0.15f, -0.41f});
    const Mesh arm = tube({{0.24f, 0.54f, -0.05f}, {0.38f, 0.36f, -0.16f}}, {0.09f}).colored(Brown);
    const Mesh eye = ball(0.03f, 8).colored(Ink).at({0.11f, 0.91f, -0.23f});
    // One half of the bow: it reaches just past the middle, so it meets its mirrored twin.
    const Mesh bow = ball({0.09f, 0.06f, 0.04f}, 10).colored(Red).at({0.08f, 0.61f, -0.22f});
    // Body, head, belly, muzzle and nose lie on the middle line and are added once; only the side
    // parts are paired.
    return (ball({0.3f, 0.34f, 0.27f}).at({0, 0.34f, 0}) + ball({0.3f, 0.26f, 0.26f}, 20).at({0, 0.86f, 0}))
               .colored(Brown) +
           (ball({0.19f, 0.21f, 0.1f}).at({0, 0.33f, -0.21f}) + ball({0.12f, 0.09f, 0.08f}).at({0, 0.79f, -0.24f}))
               .colored(Cream) +
           ball(0.038f, 8).colored(Ink).at({0, 0.82f, -0.32f}) +
           (ear.at({0.23f, 1.08f, 0}) + leg + arm + eye + bow).paired();
}

} // namespace plombix
