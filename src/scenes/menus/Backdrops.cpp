/*
 * Builds the scenery behind the menus: a meadow, a bubbly wall, turning rays and the loading
 * panel. Each function hangs its pictures on the given parent, and what is added later lies over
 * what came before, so the order of the calls is the order of depth. Movement is left to attached
 * components and clips, which run by themselves once their objects are active. sunRays() serves
 * the loading panel and also other screens, which resize and tint what it returns.
 */
#include "scenes/menus/Backdrops.h"

#include "core/LOADING_Tolvanic.h"
#include "core/Loading.h"
#include "core/LoadingScreen.h"
#include "core/decor/PowerUp.h"
#include "scenes/menus/Mascot.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Pictures.h"

namespace plombix {

namespace {

void cloud(Object& parent, Vec2 at, float scale, float drift) {
    Object& object = picture(parent, "menu/cloud", at).object().setScale(scale);
    // The cloud swings between its place and a point drift away, 9 seconds each way. A negative
    // drift sets off to the left, so the two clouds in the meadow move against each other.
    auto& drifting = object.attach<PositionTween>(at, at + Vec2(drift, 0), 9.f);
    drifting.loop = Loop::PingPong;
    drifting.ease = Ease::InOutSine;
}

void hoppingGerm(Object& panel) {
    auto& hopping = panel.attach<LoadingScreen>();
    // The list has to be filled before the next line, which starts the germ at its first place.
    hopping.germ2Positions = {{-230, 370}, {240, 350}, {0, 430}, {290, -190}, {-280, -200}};
    hopping.germ2 = panel.add("Germ", hopping.germ2Positions[0]);
    // The picture is a child of the object that LoadingScreen gets, so the clip can tilt it
    // without disturbing the position of its parent. GermAnimation is called once in each 1.2
    // second loop, at 0.9.
    Object& germ = picture(*hopping.germ2, "menu/germ").object();
    germ.attach<Animator>().addEntry(Clip("Tease", 1.2f)
                                         .looping()
                                         .angle(germ, {{0, -12}, {0.3f, 12}, {0.6f, -12}, {0.9f, 12}, {1.2f, -12}})
                                         .event(0.9f, action(hopping, &LoadingScreen::GermAnimation)));
}

// Each bright star swells over a faint one that keeps its place in the row.
void twinklingStars(Object& panel, float y) {
    auto& twinkling = panel.attach<LOADING_Tolvanic>();
    for (int i = -2; i <= 2; ++i) {
        // Gives x = -232, -116, 0, 116 and 232, a centred row of five.
        const Vec2 at{i * 116, y};
        Image& faint = picture(panel, "ui/icon/star", at);
        faint.color.a = 0.45f;
        // Bright stars start at scale 0, so only the faint row shows at first. They are stored
        // from left to right.
        twinkling.stars.push_back(picture(panel, "ui/star", at).object().setScale(0));
    }
}

} // namespace

// Only the horizon is a picture, and a small one stretched: plain colour and few texels are far cheaper to draw.
void meadow(Object& parent) {
    // Full width and half the height. Sky and grass are each centred half of that height from the
    // middle, so they meet at y = 0, and the horizon, reaching from -270 to 170, covers the seam.
    const Vec2 half = Screen::Largest * Vec2(1, 0.5f);
    parent.add("Sky", Vec2(0, half.y / 2)).attach<Image>(half, rgb(0x62c6f3));
    parent.add("Grass", Vec2(0, -half.y / 2)).attach<Image>(half, rgb(0x76d165));
    picture(parent, "menu/horizon", {0, -50}).size = {960, 440};
    cloud(parent, {-250, 760}, 1.2f, 90);
    cloud(parent, {120, 570}, 0.8f, -110);
    // The tilt comes from the place, so flowers on opposite sides lean opposite ways: x = 330
    // gives -11 degrees, x = -300 gives 10.
    for (const Vec2& at : {Vec2(-340, -330), Vec2(350, -300), Vec2(-300, -590), Vec2(30, -610), Vec2(330, -580),
                           Vec2(-160, -780), Vec2(220, -820)})
        picture(parent, "menu/flower", at).object().setAngle(at.x / -30);
    for (const Vec2& at : {Vec2(-210, -290), Vec2(230, -280), Vec2(-400, -480), Vec2(410, -440), Vec2(-140, -600),
                           Vec2(180, -620), Vec2(-320, -740), Vec2(40, -760), Vec2(350, -720), Vec2(-40, -880)})
        picture(parent, "menu/tuft", at);
}

void bubbleWall(Object& parent) {
    backdrop(parent, "menu/wallpaper");
    // Spawns over the largest screen size, so no edge stays empty on any shape of screen. The
    // burst puts bubbles there from the start, before the steady rate has had time to fill the
    // wall.
    effect(parent, "Bubbles", Vec2(0),
           {.sprites = {sprite("fx/bubble"), sprite("fx/bubble"), sprite("fx/sparkle")},
            .burst = 20,
            .rate = 4,
            .area = Screen::Largest,
            .spread = 40,
            .speed = {20, 60},
            .life = {4, 8},
            .size = {28, 64}})
        .setActive(true);
}

Object& sunRays(Object& parent, Vec2 at) {
    Object& rays = picture(parent, "menu/rays", at).object();
    rays.attach<PowerUp>().rotationSpeed = 8;
    return rays;
}

Object& loadingPanel(Object& parent) {
    Object& panel = parent.add("LoadingPanel").setActive(false);
    panel.layer = Layer::Popup;
    panel.attach<Loading>();
    // Taking hits keeps taps from reaching the screens underneath while loading goes on.
    backdrop(panel, "menu/dusk").takesHits = true;
    sunRays(panel, {0, 40});

    const Mascot tooth = mascot(panel, {0, -170});
    // The scale sits on the mascot's root, so the whole figure shrinks together while it marches.
    tooth.root.setScale(0.85f).attach<Animator>().addEntry(marching(tooth));
    hoppingGerm(panel);
    twinklingStars(panel, -380);
    return panel;
}

} // namespace plombix
