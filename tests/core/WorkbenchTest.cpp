/*
 * Drives the workbench scene by clicks and keys and checks what its helper scripts do to meshes,
 * objects, the camera and saved values. The fixture loads the scene anew for each test, and clicks
 * are given as places in the world that the main camera turns into screen points. The last tests
 * call the helpers directly instead of going through input.
 */
#include "core/aids/AutoCharacterSetup.h"
#include "core/aids/WorkingInEditor.h"
#include "engine/space/Camera.h"
#include "engine/space/MeshRenderer.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace plombix {
namespace {

struct Workbench : testing::Test {
    Player player;

    void SetUp() override { player.load("Workbench"); }
    void click(Vec3 place) { player.tap(Camera::main().toScreen(place)); }
};

TEST_F(Workbench, OnlyAClickOnTheBallCutsIt) {
    // A reference to the mesh itself, so a cut made in place shows in the later counts.
    const Mesh& ball = *player.object("Ball").get<MeshRenderer>().mesh;
    const int whole = ball.triangleCount();
    click({1, 0, -2});
    EXPECT_EQ(ball.triangleCount(), whole);
    click(player.object("Ball").position() + Vec3(0.1f, 0, 0));
    EXPECT_EQ(ball.triangleCount(), whole - 1);
}

TEST_F(Workbench, EachClickCallsTheTeddyOneStepNearer) {
    const Object& teddy = player.object("Teddy");
    const Vec3 start = teddy.position();
    // One and a half steps away: the first click moves the teddy by 1, the second by the remaining
    // 0.5, so it must stop at the goal and not run past it.
    const Vec3 goal = start + Vec3(1.5f, 0, 0);
    click(goal);
    EXPECT_NEAR(glm::distance(teddy.position(), start), 1, 1e-3f);
    click(goal);
    EXPECT_NEAR(glm::distance(teddy.position(), goal), 0, 1e-3f);
}

TEST_F(Workbench, TheArrowKeysCircleTheCameraAndTheTiltHasItsLimit) {
    // The key is never released here, so it stays down for the whole second.
    app().keys().press(Key::Right);
    player.wait(1);
    EXPECT_GT(Camera::main().object().position().x, 5);
    // Screen points are measured from the middle, so a short vector means that the camera still
    // faces the ball after circling.
    EXPECT_LT(glm::length(Camera::main().toScreen(player.object("Ball").position())), 40);
    EXPECT_NEAR(player.object("Scaler").angle(), 20, 1e-3f);
}

TEST_F(Workbench, ScreenshotsAreNumberedAcrossRuns) {
    std::vector<std::string> saved;
    for (int run = 0; run < 2; ++run) {
        // Set in each round, because a relaunch lies between them. It notes the name instead of
        // writing a picture; the number has to outlast the relaunch for the second to be 2.
        app().shell().saveScreenshot = [&](const std::filesystem::path& file, int) {
            saved.push_back(file.filename());
        };
        player.key(Key::K);
        player.relaunch();
        player.load("Workbench");
    }
    EXPECT_EQ(saved, (std::vector<std::string>{"Screenshot1.png", "Screenshot2.png"}));
}

TEST_F(Workbench, TheEditorsChoresNumberTheObjectsAndAddCoins) {
    auto& chores = player.script<WorkingInEditor>();
    preferences().setInt("coins", 5);
    chores.changeNameAndTexts();
    chores.addcoins();
    EXPECT_EQ(chores._gos.back()->name, "Char_2");
    // The 5 coins saved above plus 10000.
    EXPECT_EQ(preferences().getInt("coins"), 10005);
}

TEST_F(Workbench, APoseIsCopiedOntoTheFirstNamesake) {
    Object& source = scenes().current().add("Source");
    // The source is inactive on purpose: its pose has to be copied all the same.
    source.add("Arm", Vec2(3, 4)).setActive(false).setAngle(30);
    Object& target = scenes().current().add("Target");
    // Body comes before the other Arm, so a search that goes down each branch first meets this
    // one, though it lies deeper. The later namesake must stay at zero.
    const Object& deepFirst = target.add("Body").add("Arm");
    const Object& later = target.add("Arm");
    AutoCharacterSetup::AutoSetupTransforms(source, target);
    EXPECT_EQ(deepFirst.localPosition, Vec3(3, 4, 0));
    EXPECT_NEAR(deepFirst.angle(), 30, 1e-3f);
    EXPECT_EQ(later.localPosition, Vec3(0));
}

} // namespace
} // namespace plombix
