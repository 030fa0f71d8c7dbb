/*
 * Follows the gum from the probe through the stitches, and the syringe through its two injections.
 * Progress shows in the name of a sprite, in the number of live targets and in how often a sound
 * was heard. The turn must pass to the next tool only when the last stitch or injection is done.
 */
#include "TreatmentVisit.h"

namespace plombix {

namespace {

class Gum : public TreatmentVisit {
protected:
    // The object keeps the name of its first picture while its sprite changes, so after the third
    // stitch this gives `treatment/gum/cut_3`.
    std::string cut() { return player.object("treatment/gum/cut_0").get<Image>().sprite().name(); }
    std::string brows() { return player.object("Brows").get<Image>().sprite().name(); }
};

TEST_F(Gum, TheProbeOpensThePopupAndSixStitchesInOneSweepCloseItAndPassTheTurn) {
    player.load("GameplayMain");
    playUntilTurnOf("FirstTool");
    ASSERT_TRUE(carryTo("FirstTool", "FirstToolCollider"));
    EXPECT_NEAR(secondsUntil([&] { return player.sees("GumInjuryPopup"); }), 6.1, 0.1); // docked 0.1 s ago
    playUntilTurnOf("SewTool");
    player.wait(0.5f);

    Object& needle = player.object("SewTool");
    ASSERT_TRUE(pickUp(player, needle));
    // The needle was picked up once and the finger stays down for all six. Only one stitch is live
    // at a time, so its target is looked up afresh in each round.
    for (int stitch = 1; stitch <= 6; ++stitch) {
        ASSERT_EQ(liveTargets("GumStitch").size(), 1);
        steer(player, needle, liveTargets("GumStitch")[0]->centre());
        player.wait(0.55f);
        EXPECT_EQ(cut(), toText("treatment/gum/cut_", stitch));
        player.move(player.finger() + Vec2(1, 0));
    }
    player.up();
    player.wait(2);
    EXPECT_FALSE(player.sees("GumInjuryPopup"));
    EXPECT_FALSE(player.sees("treatment/gum/wound"));
    EXPECT_TRUE(pulses("InjectionTool"));
}

TEST_F(Gum, TheNeedleCanBeTakenAgainWhenTheFingerLiftsRightAfterAStitch) {
    player.load("GameplayMain");
    playUntilTurnOf("SewTool");
    player.wait(0.5f);
    for (int stitch = 1; stitch <= 2; ++stitch) {
        ASSERT_TRUE(carryTo("SewTool", "GumStitch"));
        EXPECT_EQ(cut(), toText("treatment/gum/cut_", stitch));
        // `carryTo` has lifted the finger right at the stitch; 0.9 s later the needle must be
        // waiting to be taken again.
        player.wait(0.9f);
        EXPECT_TRUE(pulses("SewTool"));
    }
}

TEST_F(Gum, TheSyringeWaitsForOneTapOnEachOfTwoSpots) {
    // Set before the scene loads, so that it comes up with the patient whose brows and voice are
    // expected below.
    MyConstants::CHARACTER_INT = 2;
    player.load("GameplayCareerMode_3");
    for (int spot = 1; spot <= 2; ++spot) {
        playUntilTurnOf("InjectionTool");
        ASSERT_TRUE(carryTo("InjectionTool", "InjectionCollider"));
        player.wait(8);
        // Docking alone uses up the target but injects nothing: in the first round one target is
        // left and no injection heard, in the second none is left and one heard.
        EXPECT_EQ(liveTargets("InjectionCollider").size(), 2 - spot);
        EXPECT_EQ(player.ear().timesHeard("effects/injection"), spot - 1);
        EXPECT_TRUE(player.sees("hint/hand"));
        EXPECT_EQ(brows(), "patient/2/brows_pained");

        player.tap("InjectionTool");
        // The second tap comes while the first is being carried out and must not add another cry.
        player.tap("InjectionTool");
        player.wait(5);
        EXPECT_EQ(player.ear().timesHeard("effects/girl_ouch"), spot);
        EXPECT_EQ(pulses("TeethHoleRemoveTool"), spot == 2);
    }
    EXPECT_EQ(brows(), "patient/2/brows_normal");
}

TEST_F(Gum, ADockedSyringeDoesNotUseUpTheOtherSpot) {
    player.load("GameplayCareerMode_3");
    playUntilTurnOf("InjectionTool");
    ASSERT_TRUE(carryTo("InjectionTool", "InjectionCollider"));
    // Now the other spot surely overlaps the docked syringe, and must still be live a second
    // later.
    liveTargets("InjectionCollider").at(0)->size = Screen::Reference;
    player.wait(1);
    EXPECT_EQ(liveTargets("InjectionCollider").size(), 1);
}

} // namespace

} // namespace plombix
