/*
 * Builds the first scene: a looping picture of a tooth in its bath with three hopping dots, and
 * behind it the things that work without being seen. These are the advert component, the
 * AdvertismentWrapper and the daily reminder. The pictures move through Animators alone, so
 * nothing here has to be updated by hand.
 */
#include "scenes/monetisation/Startup.h"

#include "monetisation/AdvertismentWrapper.h"
#include "monetisation/zarvento/DailyNotification.h"
#include "scenes/monetisation/AdvertComponent.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Pictures.h"

namespace plombix {

namespace {

void floatingBubbles(Object& parent, Vec2 at) {
    effect(parent, "Bubbles", at,
           {.sprites = {sprite("startup/bubble")},
            .burst = 7,
            .rate = 7,
            .area = {600, 120},
            .spread = 70,
            .speed = {120, 300},
            .life = {1.6f, 2.6f},
            .size = {36, 96},
            .growth = 1.2f})
        .setActive(true);
}

// A tiled wall behind the bath, and a floor that reaches the foot of the tallest window.
void bathroom(Object& parent, float floorY) {
    backdrop(parent, "startup/sky");
    for (const Vec2& at : {Vec2(-330, 170), Vec2(370, 60), Vec2(-250, 740), Vec2(270, 660)})
        picture(parent, "startup/tiles", at);
    // The floor's top edge stays at floorY and its bottom at half the largest height below the
    // centre. If that height were 1600, a floorY of -310 would give a depth of 490 and a centre at
    // -555, hence a bottom at -800.
    const float depth = floorY + Screen::Largest.y / 2;
    picture(parent, "startup/floor", {0, floorY - depth / 2}).size = {Screen::Largest.x, depth};
}

// A tooth in its bath, having its head scrubbed.
void bathTime(Object& parent, Vec2 at) {
    // The order of the pictures matters: the tub comes after the tooth and the foam to cover their
    // lower parts, and the duck comes after the tub. Brush and duck are given no place, since the
    // clip sets it from its first key.
    Object& bath = parent.add("Bath", at);
    picture(bath, "startup/halo", {0, 60});
    floatingBubbles(bath, {0, -40});
    Object& tooth = picture(bath, "startup/tooth", {0, 44}).object();
    Object& brush = picture(bath, "startup/brush").object().setAngle(8);
    Object& foam = picture(bath, "startup/foam", {0, 200}).object();
    bubbles(foam, {0, 30}, {220, 40}).setActive(true);
    picture(bath, "startup/tub", {0, -160});
    Object& duck = picture(bath, "startup/duck").object();

    // First and last keys are equal, so the loop has no seam. The foam swells at 0.3 and 0.9
    // seconds, when the brush is at the right end of its stroke.
    bath.attach<Animator>().addEntry(
        Clip("Scrub", 1.2f)
            .looping()
            .angle(tooth, {{0, 3}, {0.6f, -3}, {1.2f, 3}})
            .scale(foam, {{0, 1}, {0.3f, 1.08f}, {0.6f, 1}, {0.9f, 1.08f}, {1.2f, 1}})
            .position(brush,
                      {{0, {80, 304}}, {0.3f, {170, 298}}, {0.6f, {80, 304}}, {0.9f, {170, 298}}, {1.2f, {80, 304}}})
            .position(duck, {{0, {240, -42}}, {0.6f, {240, -30}}, {1.2f, {240, -42}}})
            .angle(duck, {{0, -8}, {0.6f, 8}, {1.2f, -8}}));
}

void hoppingDots(Object& parent, Vec2 at) {
    Object& row = parent.add("Dots", at);
    Clip hop = Clip("Hop", 0.9f).looping();
    for (int i = 0; i < 3; ++i) {
        const Vec2 rest{(i - 1) * 84, 0};
        // The dots start 0.15 seconds apart, at 0, 0.15 and 0.3. The last one lands at 0.75, which
        // leaves a short rest before the loop of 0.9 starts again. The extra 0.01 below keeps the
        // first dot's second key from falling on its first.
        const float begin = 0.15f * static_cast<float>(i);
        hop.position(picture(row, "startup/dot", rest).object(),
                     {{0, rest}, {begin + 0.01f, rest}, {begin + 0.22f, rest + Vec2{0, 40}}, {begin + 0.45f, rest}});
    }
    row.attach<Animator>().addEntry(std::move(hop));
}

} // namespace

void buildStartup(Scene& scene) {
    bathroom(scene, -310);
    bathTime(scene, {0, -90});
    picture(scene, "ui/logo", {0, 440}).object().setScale(0.8f);
    hoppingDots(scene, {0, -530});

    advertComponent(scene);
    scene.add("AdvertismentWrapper").attach<AdvertismentWrapper>();
    auto& reminder = scene.add("DailyNotification").attach<DailyNotification>();
    reminder.Hours = 24;
    reminder.MessageText = "Your patients would love to see you!";
}

} // namespace plombix
