/*
 * Plays one career level up to its braces and checks how many targets one drop uses up and how
 * long the side tools must wait. The cream's step comes first, because the braces get their turn
 * after it.
 */
#include "TreatmentVisit.h"

namespace plombix {

namespace {

using Braces = TreatmentVisit;

TEST_F(Braces, EachToothTakesOneDabAndOneBraceWhichHoldsTheSideToolsBackWhileItSets) {
    player.load("GameplayCareerMode_8");
    playUntilTurnOf("BracesCreamTool");
    ASSERT_TRUE(carry(player, player.object("BracesCreamTool"), {0, placeOf("U3").y})); // onto both at once
    player.wait(3.2f);
    EXPECT_EQ(liveTargets("BracesCreamCollider").size(), 1);
    EXPECT_TRUE(pulses("BracesCreamTool"));

    playUntilTurnOf("BracesTool");
    ASSERT_TRUE(carryTo("BracesTool", "BracesCollider"));
    player.wait(2.5f);
    EXPECT_TRUE(player.sees("Stopwatch"));
    EXPECT_TRUE(player.canPress("WaterMouthTool"));
    EXPECT_FALSE(follows("WaterMouthTool"));
    // `follows` has just spent 0.8 s of its own, so at least 3.9 s have passed since the drop when
    // the stopwatch must be gone.
    player.wait(0.6f);
    EXPECT_FALSE(player.sees("Stopwatch"));
    EXPECT_TRUE(follows("WaterMouthTool"));
    const auto straight = [&](const char* tooth) {
        return glm::abs(shortestTurn(player.object(tooth).angle(), 0)) < 0.01f;
    };
    // Exactly one tooth may be straight by now, whichever of the two the brace went to.
    EXPECT_NE(straight("U3"), straight("U4"));
}

} // namespace

} // namespace plombix
