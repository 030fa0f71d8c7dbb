/*
 * Checks the watch that tells whether a frame differs from the one before. The first test makes
 * one change at a time and expects it to be seen once and then to settle. The second plays the
 * real game and compares drawn pictures, to show that a frame reported as unchanged really looks
 * the same. The watch remembers what it saw at its last call, so the calls must keep step with the
 * frames.
 */
#include "engine/host/ChangeWatch.h"
#include "engine/space/Camera.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/Shapes.h"
#include "support/EmptyScene.h"
#include "support/Eye.h"
#include "support/Guide.h"

namespace plombix {
namespace {

struct Watching : EmptyScene {
    ChangeWatch watch;

    bool changedAfterAFrame() {
        player.frame();
        return watch.changed(app());
    }
};

TEST_F(Watching, AStillScreenIsUnchangedAndEachKindOfChangeIsSeen) {
    Image& picture = scene.add("Picture", {100, 0}).attach<Image>(Vec2(100), White);
    Text& text = scene.add("Text", {0, 300}).attach<Text>(Lettering{.text = "one"});
    Object& world = scene.add("World");
    Camera& camera = world.add("Camera", {0, 0, -9}).attach<Camera>();
    camera.subject = world;
    MeshRenderer& model = world.add("Model").attach<MeshRenderer>(share(ball(1)));
    // The first call has nothing to compare with and counts as a change.
    EXPECT_TRUE(changedAfterAFrame());
    EXPECT_FALSE(changedAfterAFrame());

    // No change is undone, so the order matters: the changes to the model come before the camera
    // is given a subject without it, after which they could not be seen. The worn mesh is altered
    // in place, while the new one is another mesh of the original shape.
    const std::vector<std::pair<std::string, Action>> changes = {
        {"a move", [&] { picture.object().setPosition(Vec2(120, 0)); }},
        {"a tween", [&] { tween(picture.object()).moveToX(-100, linear(0.5f)); }},
        {"a colour", [&] { picture.color = rgb(0xff0000); }},
        {"a fade", [&] { picture.setFade(0.5f); }},
        {"a text", [&] { text.text = "two"; }},
        {"a hidden object", [&] { text.object().setActive(false); }},
        {"a worn mesh", [&] { model.mesh->wipeAround(0, model.mesh->vertices()[0].position); }},
        {"a new mesh", [&] { model.mesh = share(ball(1)); }},
        {"a model's colour", [&] { model.material.color = rgb(0x00ff00); }},
        {"a turned camera", [&] { camera.object().setLocalEuler(Vec3(0, 10, 0)); }},
        {"a model out of sight", [&] { camera.subject = camera.object(); }},
        {"another window", [&] { app().screen().pixels = Vec2(600, 900); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(changedAfterAFrame()) << name;
        player.wait(1); // a tween runs its course
        // Takes in whatever happened during the wait, such as the end of the tween; the result is
        // dropped so that the next frame is compared with a settled state.
        watch.changed(app());
        EXPECT_FALSE(changedAfterAFrame()) << name;
    }
}

// Whenever the watch sees no change, the picture is the one before, whatever moves in the game: pulses, hints,
// popups, the pointer and the 3D clinic.
TEST(ChangeWatch, WhatItTakesForUnchangedLooksAsTheFrameBefore) {
    // A small window, since every frame is drawn and compared pixel by pixel.
    Player player({.pixels = {240, 384}});
    Eye eye;
    ChangeWatch watch;
    Bitmap before;
    int still = 0, changed = 0;
    // Set before the first load, so that scene changes are covered too.
    player.afterEachFrame = [&] {
        const bool seen = watch.changed(app());
        Bitmap picture = eye.look();
        // The first frame has no picture before it to compare with.
        if (!seen && !before.pixels.empty()) {
            ASSERT_TRUE(picture.pixels == before.pixels) << "at " << player.time() << " s of " << player.scene();
        }
        ++(seen ? changed : still);
        before = std::move(picture);
    };
    player.load("MainMenu");
    player.wait(3); // the grown-ups' question, which waits for an answer
    player.tap("ConsentYes");
    player.wait(3);
    player.load("Dentist Game");
    solve(player, [&] { return player.time() > 16; });
    // Both counts need a floor: a watch that always reported a change would never reach the
    // comparison above.
    EXPECT_GT(still, 60);
    EXPECT_GT(changed, 60);
}

} // namespace
} // namespace plombix
