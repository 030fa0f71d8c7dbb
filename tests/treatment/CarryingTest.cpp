/*
 * Checks tools and teeth that are carried in more than one touch, by dragging them and then
 * looking at positions, sounds and whose turn it is. The scenes are played by the hints up to the
 * step in question, and from there the gestures are made by hand. Live targets are looked up again
 * after a gesture, since a used one drops out of the list.
 */
#include "TreatmentVisit.h"
#include "treatment/carry/LeafDirtTray.h"

namespace plombix {

namespace {

using Carrying = TreatmentVisit;

TEST_F(Carrying, LoadedTweezersWaitForTheNextTouchTakeNothingElseAndShowTheirLoadOnTheDish) {
    player.load("GameplayCareerMode_2");
    playUntilTurnOf("TweezerLeafTool");
    Object& tweezers = player.object("TweezerLeafTool");
    auto& dish = player.script<LeafDirtTray>();
    EXPECT_FALSE(player.sees(dish.object()));
    player.ear().forget();

    ASSERT_TRUE(carry(player, tweezers, liveTargets("LeafCollider").at(1)->centre()));
    player.wait(1);
    // `steer` brings the tool's collider to the leaf, not its origin, so the resting place is
    // compared with the finger.
    EXPECT_EQ(Vec2(tweezers.position()), player.finger());
    EXPECT_TRUE(player.sees(dish.object()));
    EXPECT_EQ(player.ear().timesHeard("effects/boy_ouch"), 1);

    // Index 1 now means another leaf, as the one just taken is no longer live. The count has to
    // stay at two although the loaded tweezers touch it.
    player.down(liveTargets("LeafCollider").at(1)->centre());
    player.wait(0.2f);
    EXPECT_EQ(liveTargets("LeafCollider").size(), 2);

    player.glide(Vec2(dish.object().position()));
    EXPECT_TRUE(player.sees(*dish.leaf2));
    EXPECT_FALSE(player.sees(*dish.leaf1) || player.sees(*dish.leaf3));
    player.wait(1.4f);
    EXPECT_LT(tweezers.position().y, -450) << "they go home although the finger is still down";
    player.up();
    player.wait(0.8f);
    EXPECT_TRUE(follows("TweezerLeafTool"));
}

TEST_F(Carrying, InTheMainTreatmentAWhiteToothFillsTheGapAndOnlyThatPassesTheTurn) {
    player.load("GameplayMain");
    playUntilTurnOf("PlasBlackDirtTool");
    solve(player, [&] { return player.canPress("5Teeth"); });
    player.wait(2);
    EXPECT_FALSE(player.sees("TeethAttach"));
    EXPECT_FALSE(player.sees("GoldToothPanel"));
    EXPECT_FALSE(follows("WaterMouthTool"));

    const Vec2 onCushion = placeOf("5Teeth");
    // A drop far from the gap must bring the tooth back to its cushion and leave the turn where it
    // was.
    carry(player, player.object("5Teeth"), {0, 400});
    player.wait(0.5f);
    EXPECT_LT(glm::distance(placeOf("5Teeth"), onCushion), 1);
    EXPECT_FALSE(pulses("BrownDirtRemoverTool"));

    carryTo("5Teeth", "TeethAttach");
    EXPECT_TRUE(player.sees("TeethAttach"));
    EXPECT_NEAR(secondsUntil([&] { return pulses("BrownDirtRemoverTool"); }), 1.15, 0.1);
    player.wait(0.6f);
    EXPECT_FALSE(player.sees("TeethTray"));
}

TEST_F(Carrying, TheGoldenToothEndsACareerLevelButOnlyPassesTheTurnElsewhere) {
    for (const auto& [scene, ends] : {std::pair("GameplayCareerMode_5", true), {"GameplayMain_GoldenTooth", false}}) {
        SCOPED_TRACE(scene);
        player.load(scene);
        // The first call stops as soon as the panel shows, the second plays on from there until
        // the tooth is in.
        solve(player, [&] { return player.sees("GoldToothPanel"); });
        solve(player, [&] { return player.sees("TeethAttach"); });
        player.wait(3);
        EXPECT_EQ(manager().careerModePopup->active() || manager().finalDonePopUp->active(), ends);
        // In the career level `ends` is true and the brush is not looked up at all; elsewhere it
        // must be pulsing.
        EXPECT_TRUE(ends || pulses("TeethBrushTool"));
    }
}

} // namespace

} // namespace plombix
