/*
 * Plays through the end of a level and checks what is paid, offered and given: coins by the
 * various claim buttons, and a decoration for each tenth level up to the fifth. Progress is set up
 * by writing preferences, which the game picks up when arrive() or comeBackAnotherDay() loads the
 * scene. Buttons are then pressed as a player would, and the outcome is compared both in the
 * stored values and in what the screen shows.
 */
#include "FrontDesk.h"

namespace plombix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds a way to pretend that levels have been completed, so that a test can begin right before or
// at a full bar.
class ClinicRewards : public FrontDesk {
protected:
    static int reward() { return game().levelReward; }

    // As after so many levels, with the last reward not yet seen.
    void haveCompleted(int levels) {
        // Runs from 1 to 10 instead of 0 to 9, so a tenth level leaves the bar full rather than
        // empty: 9 gives 9, 10 gives 10, 11 gives 1. Likewise (levels - 1) / 10 is still 0 at
        // level 10, which leaves that decoration to be earned.
        const int tenths = (levels - 1) % 10 + 1;
        store({{"level", levels}, {"RewarProgressText", 10 * tenths}, {"studioReward", (levels - 1) / 10}});
        preferences().setFloat("RewarProgressBar", static_cast<float>(tenths) / 10);
    }
};

TEST_F(ClinicRewards, ClaimsDoNotRefundWhatWasBoughtBeforeTheLevel) {
    for (const auto& [button, times] : {std::pair{"Claim", 1}, {"Claim3x", 3}}) {
        // The price step goes back to 0 as well, because the purchase in the first round has
        // raised it.
        store({{"level", 0}, {"coins", 1000}, {"TeethPrice", 0}});
        comeBackAnotherDay();
        press("Shop");
        press("BuyTeeth");
        player.wait(1);
        const int left = stored("coins");
        ASSERT_LT(left, 1000);
        solve(player);
        EXPECT_EQ(ui().levelReward->text, toText("Reward: $", reward()));
        EXPECT_FALSE(player.canPress("Next"));

        press(button);
        const int total = left + times * reward();
        // Must come right after the press: the shown number climbs to the total and would soon
        // have reached it.
        EXPECT_LT(std::stoi(coinsShown()), total) << "still counting up";
        waitFor("Next");
        player.waitUntil([&] { return coinsShown() == toText(total); }, 5);
        EXPECT_EQ(coinsShown(), toText(total));
        EXPECT_FALSE(player.sees(button));
        press("Next");
        EXPECT_EQ(ui().levelText->text, "LEVEL 2");
        EXPECT_EQ(coinsShown(), toText(total));
    }
}

TEST_F(ClinicRewards, DecliningTheOfferLeadsOnWithThePlainReward) {
    arrive();
    solve(player);
    press("NoThanks");
    player.wait(0.3f);
    EXPECT_FALSE(player.sees("Claim3x"));
    EXPECT_TRUE(player.canPress("Next"));
    EXPECT_EQ(stored("coins"), reward());
}

TEST_F(ClinicRewards, TheDoubleClaimMakesGoodACutRewardButOnlyOnline) {
    for (const bool online : {true, false}) {
        store({{"coins", 50}});
        player.relaunch();
        play(ChangeLevel);
        // Read before the tooth hurts, since the pain cuts levelReward itself.
        const int full = reward();
        steerTool(player, *game().nextTarget());
        ASSERT_TRUE(player.waitUntil([&] { return reward() < full; }, 5));
        solve(player);
        EXPECT_FALSE(player.sees("Claim"));
        EXPECT_FALSE(player.sees("Claim3x"));

        service<StandIns>().phone.online = online;
        press("Claim2x");
        EXPECT_EQ(player.sees("video_popup"), !online);
        if (!online)
            press("Close");
        // With a full reward of 100 cut to 50, the online claim ends at 50 + 2 * 50 = 150 and the
        // offline one at 50 + 50 = 100.
        EXPECT_EQ(stored("coins"), 50 + (online ? 2 : 1) * (full / 2));
        EXPECT_FALSE(player.sees("Claim2x"));
        press("Next");
    }
}

TEST_F(ClinicRewards, TheTenthLevelFillsTheBarAndBringsADecoration) {
    haveCompleted(9);
    arrive();
    EXPECT_EQ(ui().rewardBarPercentageText->text, "90%");
    solve(player);
    press("Claim");
    press("Next");
    // The full bar alone gives nothing; the decoration appears once ClaimReward is pressed.
    EXPECT_THAT(shown(ui().studioReward), IsEmpty());
    waitFor("ClaimReward");
    player.wait(0.3f);
    EXPECT_THAT(shown(ui().reward), ElementsAre(0));
    press("ClaimReward");
    EXPECT_THAT(shown(ui().studioReward), ElementsAre(0));
    EXPECT_FALSE(player.sees("studioPanel"));

    solve(player);
    player.wait(0.5f);
    EXPECT_FALSE(player.sees("studioPanel")) << "the same present is not offered twice";
    EXPECT_LT(ui().rewardProgressionBarFill->fillAmount, 1);
    // Level 11 starts the next round of ten, so the text is at 10 and not at 110.
    EXPECT_EQ(stored("RewarProgressText"), 10);
}

TEST_F(ClinicRewards, StartingWhileTheBarStillFillsEmptiesItToo) {
    haveCompleted(10);
    UIHandler::isRestart = true;
    player.load("Dentist Game");
    press("TapToStart");
    EXPECT_EQ(stored("RewarProgressText"), 0);
}

TEST_F(ClinicRewards, EachDecorationIsEarnedOnce) {
    // Decorations are not simply added up: at level 30 number 2 takes the place of number 0, and
    // at 50 number 4 that of number 2.
    const std::map<int, std::vector<int>> furnished{
        {10, {0}}, {20, {0, 1}}, {30, {1, 2}}, {40, {1, 2, 3}}, {50, {1, 3, 4}}};
    for (const auto& [level, decorations] : furnished) {
        haveCompleted(level);
        comeBackAnotherDay();
        // The first return earns the decoration; the second must not earn it again.
        comeBackAnotherDay();
        EXPECT_EQ(stored("studioReward"), level / 10);
        EXPECT_EQ(shown(ui().studioReward), decorations);
    }
    store({{"level", 110}});
    comeBackAnotherDay();
    // The count stays at the five from level 50, although 110 / 10 would give 11.
    EXPECT_EQ(stored("studioReward"), 5);
}

TEST_F(ClinicRewards, ClaimingWithNoneEarnedOnlyClosesThePanel) {
    // A full bar with no completed level behind it: the panel is offered, but there is nothing to
    // hand out.
    preferences().setFloat("RewarProgressBar", 1);
    arrive();
    press("ClaimReward");
    EXPECT_TRUE(player.canPress("TapToStart"));
    EXPECT_THAT(shown(ui().studioReward), IsEmpty());
    EXPECT_FALSE(preferences().has("RewardClaim"));
}

} // namespace
} // namespace plombix
