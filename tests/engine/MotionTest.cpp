/*
 * Checks how tweens, reparenting, scale tweens and animators move objects over time. Each test
 * starts motions in an empty scene, waits for a moment whose pose can be worked out by hand, and
 * compares. Motions on different channels run side by side, while a later one on the same channel
 * replaces the earlier.
 */
#include "support/EmptyScene.h"

namespace plombix {
namespace {

using Motion = EmptyScene;

TEST_F(Motion, ADelayedTweenTakesOverFromWhereTheRunningOneHasGot) {
    Object& object = scene.add("Tool");
    tween(object).moveToX(100, linear(1));
    // Both moves use the position, so this one takes over after half a second, when x has got to
    // 50; x stays there while y goes on to 50.
    tween(object).moveToY(50, linear(0.5f).after(0.5f));
    tween(object).scaleTo(2, linear(1));
    player.wait(1);
    EXPECT_NEAR(object.localPosition.x, 50, 2);
    EXPECT_EQ(object.localPosition.y, 50);
    EXPECT_EQ(object.localScale, Vec3(2));
    EXPECT_FALSE(tween(object).busy());
}

TEST_F(Motion, TurnsGoTheShortWayAndPunchesComeBack) {
    Object& object = scene.add("Tool", {5, 5});
    tween(object).rotateTo(330, linear(1));
    tween(object).play(Channel::Position, TweenStyle::Punch, {40, 0, 0});
    player.wait(0.5f);
    // From 0 to 330 the short way is 30 degrees backwards, so halfway is 345 and not 165.
    EXPECT_NEAR(object.angle(), 345, 0.01);
    EXPECT_NE(object.localPosition.x, 5);
    player.wait(0.5f);
    EXPECT_THAT(object.localPosition, IsNear(Vec3(5, 5, 0)));
}

TEST_F(Motion, ReparentingKeepsTheWorldPoseEvenPastAParentOfNoSize) {
    Object& arm = scene.add("Arm", {100, 0}).setAngle(90).setScale(2);
    Object& tool = scene.add("Tool", {100, 40}).setAngle(30);
    tool.setParent(arm);
    // The tool lies 40 above the arm. Turned back by 90 degrees that is 40 along x, and halved by
    // the arm's scale 20; its angle becomes 30 - 90, which is 300.
    EXPECT_THAT(tool.localPosition, IsNear(Vec3(20, 0, 0)));
    EXPECT_NEAR(tool.angle(), 300, 0.01);
    EXPECT_THAT(tool.worldScale(), IsNear(Vec3(1)));
    tool.setParent(scene.add("Closed").setScale(0));
    // A scale of zero cannot be divided out, so the local position is kept as it was.
    EXPECT_THAT(tool.localPosition, IsNear(Vec3(20, 0, 0)));
    EXPECT_THAT(toEuler(fromEuler({20, 250, 100})), IsNear(Vec3(20, 250, 100)));
}

TEST_F(Motion, APanelOpensAndClosesInAPauseAndAPulseRestsAtItsStart) {
    Object& panel = scene.add("Panel").setScale(0);
    auto& opening = panel.attach<ScaleTween>(0.f, 1.f, 0.3f);
    // Real time lets the panel move while the time scale is 0.
    opening.time = Time::Real;
    opening.setEnabled(false);
    setTimeScale(0);
    for (const float expected : {1.f, 0.f, 1.f}) {
        opening.toggle();
        player.wait(0.4f);
        EXPECT_EQ(panel.localScale.x, expected);
    }
    setTimeScale(1);
    auto& pulse = panel.attach<ScaleTween>(1.f, 1.2f, 0.5f);
    pulse.loop = Loop::PingPong;
    // Two legs of 0.5 seconds lead up and back; the remaining 0.25 is half of the third, hence
    // 1.1.
    player.wait(1.25f);
    EXPECT_NEAR(panel.localScale.x, 1.1f, 0.001);
    pulse.setEnabled(false);
    EXPECT_EQ(panel.localScale.x, 1);
}

TEST_F(Motion, ATriggerPlaysItsClipOnceAndEventsComeOnEveryLap) {
    Object& marker = scene.add("Marker");
    int strokes = 0, laps = 0;
    Animator& animator = marker.attach<Animator>();
    animator.addEntry(Clip("Idle", 0.5f).looping().event(0, [&] { ++laps; }))
        .add(Clip("Stroke", 1).position(marker, {{0, {0, 0}}, {1, {80, 0}}}).event(1, [&] { ++strokes; }))
        .addTransition({.parameter = "step1", .to = "Stroke"});
    // Idle's event comes at 0, 0.5 and 1 second, three laps; the trigger then leaves it before a
    // fourth.
    player.wait(1.2f);
    animator.setTrigger("step1");
    player.wait(3);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(strokes, 1);
    EXPECT_EQ(marker.localPosition.x, 80);
    // A trigger that no transition names is an error, not silently ignored.
    EXPECT_THROW(animator.setTrigger("step2"), EngineError);
}

} // namespace
} // namespace plombix
