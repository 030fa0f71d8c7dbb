/*
 * Builds a dentist's chair as one mesh from simple coloured solids that are shaped, moved into
 * place and added up. What stands on both sides is modelled once, at positive x, and doubled by
 * paired(). A table gives each design its padding colour and a function that makes the ornament
 * for the headrest. The ornament is joined to the upright back before the back is tilted, so it
 * leans with it.
 */
#include "scenes/clinic/models/Chairs.h"

#include "engine/space/Shapes.h"
#include "scenes/clinic/models/Paints.h"

#include <array>
#include <cmath>

namespace plombix {
namespace {

using namespace palette;

// The toppers sit on the headrest, whose top is their origin.
Mesh nothing() {
    // An empty mesh adds nothing, so the plain chair needs no special case where toppers are
    // called.
    return {};
}

// The lining is a smaller ball pushed forward until it breaks through the front: for the bunny it
// reaches z -0.083, where the ear ends at -0.07.
Mesh linedEars(Vec3 radii, Color outside, Color lining, float lean) {
    const Mesh ear = ball(radii).colored(outside) + ball(radii * 0.58f, 12).colored(lining).at({0, 0, -0.6f * radii.z});
    // The ear is raised first, so the turn swings it about a point near its foot; only then is it
    // moved aside.
    return ear.at({0, 0.7f * radii.y, 0}).turned({0, 0, -lean}).at({0.22f, -0.04f, 0}).paired();
}

Mesh bunnyEars() {
    return linedEars({0.12f, 0.36f, 0.07f}, Pink, Cream, 10);
}

Mesh bearEars() {
    return linedEars({0.17f, 0.17f, 0.09f}, Brown, Cream, 30);
}

Mesh frogEyes() {
    // Each smaller ball reaches further forward, to -0.17, -0.21 and -0.24, so white and pupil
    // both show.
    const Mesh eye = ball(0.17f).colored(Green) + ball(0.12f).at({0, 0.01f, -0.09f}) +
                     ball(0.06f, 10).colored(Ink).at({0, 0.01f, -0.18f});
    return eye.at({0.22f, 0.08f, 0}).paired();
}

// Not a straight cone: it is widest a tenth of the way up and curves in to the tip.
Mesh cone(float radius, float height) {
    return lathe({{0, 0},
                  {radius, 0.1f * height},
                  {0.6f * radius, 0.55f * height},
                  {0.15f * radius, 0.96f * height},
                  {0, height}},
                 14);
}

Mesh catEars() {
    const Mesh ear = cone(0.18f, 0.38f).colored(Orange) + cone(0.1f, 0.25f).colored(Blush).at({0, 0.04f, -0.12f});
    return ear.scaled({1, 1, 0.6f}).turned({0, 0, -18}).at({0.2f, -0.08f, 0}).paired();
}

Mesh star() {
    const auto points = [](float angle) {
        // The radius swings between 0.34 at the tips and 0.18 in the notches. Tips come every 72
        // degrees, the first straight up at angle 0.
        return Vec2(std::sin(angle), std::cos(angle)) * (0.34f - 0.16f * std::abs(std::sin(2.5f * angle)));
    };
    return cushion(0.2f, points).colored(Yellow).at({0, 0.22f, 0});
}

Mesh heart() {
    const auto outline = [](float angle) {
        const float across = std::sin(angle);
        // The term with abs(across) lifts both sides: the middle of the top stays at 0.24 while
        // the lobes rise to about 0.29, which leaves the notch.
        return 0.28f * Vec2(across, 0.85f * std::cos(angle) + 0.6f * std::abs(across));
    };
    return cushion(0.2f, outline).colored(Pink).at({0, 0.2f, 0});
}

Mesh horn() {
    const Mesh mane = ball(0.11f, 12).colored(Pink).at({0.16f, 0, -0.04f}) +
                      ball(0.1f, 12).colored(Purple).at({0.3f, -0.05f, -0.04f});
    return cone(0.11f, 0.62f).colored(Yellow).at({0, -0.04f, 0}) + mane.paired();
}

Mesh crown() {
    const Mesh point = cone(0.11f, 0.3f).colored(Orange) + ball(0.055f, 10).colored(Pink).at({0, 0.31f, 0});
    return roundedBox({0.58f, 0.14f, 0.26f}, 0.06f).colored(Orange).at({0, 0.04f, 0}) + point.at({0, 0.1f, 0}) +
           point.turned({0, 0, -16}).at({0.18f, 0.05f, 0}).paired();
}

struct Design {
    Color padding;
    Mesh (*topper)();
};

} // namespace

Mesh chairModel(int design) {
    const std::array<Design, 9> designs{{{Blue, nothing},
                                         {Pink, bunnyEars},
                                         {Green, frogEyes},
                                         {Orange, catEars},
                                         {Purple, star},
                                         {Brown, bearEars},
                                         {Red, heart},
                                         {rgb(0xf4f6ff), horn},
                                         {Yellow, crown}}};
    // The design is the index into the table, so its order matters. at() throws for a number
    // outside 0 to 8, a negative one included.
    const auto [padding, topper] = designs.at(design);

    const Mesh foot = lathe({{0, 0}, {0.55f, 0.02f}, {0.5f, 0.13f}, {0.2f, 0.24f}, {0.17f, 0.5f}, {0.3f, 0.7f}});
    const Mesh seat = roundedBox({1.05f, 0.28f, 1}, 0.14f).at({0, 0.78f, 0});
    const Mesh legRest = roundedBox({0.85f, 0.2f, 0.7f}, 0.1f).turned({-48, 0, 0}).at({0, 0.53f, -0.7f});
    const Mesh arm = tube({{0.56f, 0.78f, -0.2f}, {0.62f, 1.1f, -0.2f}}, {0.04f}).colored(Steel) +
                     roundedBox({0.19f, 0.14f, 0.8f}, 0.07f).at({0.61f, 1.16f, 0});
    // Only the bracketed cushion and headrest take the padding colour; the panel and the topper
    // keep their own. The headrest ends at 1.38 + 0.29 = 1.67, so a topper at 1.65 sinks in
    // slightly and leaves no gap.
    const Mesh back =
        (roundedBox({1.02f, 1.15f, 0.3f}, 0.15f).at({0, 0.55f, 0}) + ball({0.43f, 0.29f, 0.17f}, 20).at({0, 1.38f, 0}))
            .colored(padding) +
        roundedBox({0.66f, 0.72f, 0.12f}, 0.06f).colored(glm::mix(padding, White, 0.45f)).at({0, 0.6f, -0.16f}) +
        topper().at({0, 1.65f, 0});
    return foot + (seat + legRest).colored(padding) + arm.paired() + back.turned({14, 0, 0}).at({0, 0.85f, 0.42f});
}

} // namespace plombix
