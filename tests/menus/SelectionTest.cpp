/*
 * Covers choosing a patient, on the selection screen and in the carousel: locks, videos that open
 * them, the mode tag, and taps that must not count. The Selection fixture goes on from the title
 * to the selection screen and lets early adverts pass; the Carousel tests load their scene
 * themselves, after setting the stored values it depends on. Choices are checked by the scene that
 * follows and by CHARACTER_INT.
 */
#include "Menus.h"
#include "core/MyConstants.h"
#include "services/local/StandIns.h"

namespace plombix {

namespace {

struct Selection : Menus {
    Selection() { enter(); }

    // The condition never holds, so the full three seconds pass while eventually closes adverts
    // that would cover the screen.
    void enter() {
        player.load("SelectionScreen");
        eventually([] { return false; }, 3);
    }

    std::string tagFace() { return player.object("ModeTag").get<Image>().sprite().name(); }
};

TEST_F(Selection, OnlyAVideoWatchedToItsEndUnlocksAPatientAndThatForGood) {
    EXPECT_FALSE(player.canPress("Patient3"));
    player.tap("VideoLock3");
    player.wait(2);
    // Closed after about two seconds, before the end, so the five seconds that follow must not
    // bring the unlock.
    player.tap("CloseAdvert");
    player.wait(5);
    EXPECT_FALSE(player.canPress("Patient3"));

    player.tap("VideoLock3");
    // Uses waitUntil because eventually would tap CloseAdvert and cut the video short.
    ASSERT_TRUE(player.waitUntil([&] { return player.canPress("CarryOn"); }));
    player.tap("CarryOn");
    player.wait(1);
    EXPECT_TRUE(player.canPress("Patient3"));

    // Only a stored unlock survives this. It ends at the title, so the selection screen has to be
    // entered again.
    relaunch();
    enter();
    EXPECT_TRUE(player.sees("VideoLock4"));
    EXPECT_FALSE(player.sees("VideoLock3"));
    EXPECT_EQ(player.object("Patient3").get<Image>().color, White);
    press({"Patient3"});
    EXPECT_EQ(nextScene(), "GameplayCommon");
    EXPECT_EQ(MyConstants::CHARACTER_INT, 3);
}

TEST_F(Selection, WithNoVideoToShowTheLockStays) {
    // Starts afresh without the fixture's relaunch, because the failures must be set before
    // reachTheTitle plays through the start. A video loaded earlier could otherwise still be
    // shown.
    player.relaunch();
    service<StandIns>().mediating.failingSteps = service<StandIns>().direct.failingSteps = {"load"};
    reachTheTitle();
    enter();
    player.tap("VideoLock4");
    player.wait(0.5f);
    EXPECT_TRUE(player.sees("Toast"));
    player.wait(8);
    EXPECT_TRUE(player.sees("VideoLock4"));
    EXPECT_FALSE(MyUtils::GetBool("CHAR_PLAYED_4_VideoWatched"));
}

TEST_F(Selection, ANearMissOnTheOpenFanChoosesNoPatient) {
    press({"Settings"});
    player.wait(0.5f);
    // With the fan open, a tap here must do nothing; with it folded away, the same point chooses a
    // patient. The second half proves that the first did not simply miss.
    const Vec2 betweenItsButtons{-248, 270};
    player.tap(betweenItsButtons);
    EXPECT_EQ(nextScene(), "none");
    press({"Settings"});
    player.wait(0.5f);
    player.tap(betweenItsButtons);
    EXPECT_EQ(nextScene(), "GameplayCommon");
}

TEST_F(Selection, OnlyTheFirstOfTwoQuickTapsChooses) {
    player.ear().forget();
    press({"Patient2"});
    const double chosen = player.time();
    player.tap("Patient1");
    EXPECT_EQ(nextScene(), "GameplayCommon");
    EXPECT_NEAR(player.time() - chosen, 4.5, 0.1);
    EXPECT_EQ(MyConstants::CHARACTER_INT, 2);
    // One sound in all: the late tap is not only without effect but silent.
    EXPECT_EQ(player.ear().timesHeard("effects/button_tap_1"), 1);
}

TEST_F(Selection, TheTagSwitchesTheCareerOnceAndOffersTheOtherMode) {
    EXPECT_EQ(tagFace(), "menu/tag_career");
    press({"ModeTag", "No", "ModeTag", "Yes"});
    // If the second Yes counted, the mode would switch back and inCareer would be false.
    player.tap("Yes");
    EXPECT_EQ(nextScene(), "SelectionScreen");
    EXPECT_TRUE(inCareer());
    EXPECT_EQ(tagFace(), "menu/tag_free_play");
}

TEST_F(Selection, ASelectedLevelThatDoesNotExistBecomesTheNearest) {
    MyUtils::SetBool("CAREER_MODE", true);
    MyUtils::SetBool("CHAR_PLAYED_1", true);
    // Numbers below the range become 1 and 99 becomes 8, both in the scene loaded and in the
    // stored value.
    for (const auto& [stored, nearest] : {std::pair{0, 1}, {-3, 1}, {99, 8}}) {
        MyUtils::SetInt("CAREER_MODE_SELECTED_LEVEL", stored);
        enter();
        press({"Patient1"});
        EXPECT_EQ(nextScene(), careerScene(nearest));
        EXPECT_EQ(MyUtils::GetInt("CAREER_MODE_SELECTED_LEVEL"), nearest);
    }
}

using Carousel = Menus;

TEST_F(Carousel, StopsAtItsEndsAndOffersOnlyUnlockedPatients) {
    MyUtils::SetBool("UnlockChar4", true);
    player.load("PatientCarousel");
    press({"Backward", "Forward"});
    // Must be ignored, or the carousel would stand at the third patient and not at Lock2.
    player.tap("Forward"); // in mid-move
    player.wait(1);
    EXPECT_TRUE(player.sees("Lock2"));
    player.tap("Patient2");
    EXPECT_FALSE(player.sees("GameplaySelection"));

    // From the second patient two steps reach the fourth; the third step must leave the carousel
    // there.
    for (int i = 0; i < 3; ++i) {
        press({"Forward"});
        player.wait(0.5f);
    }
    EXPECT_FALSE(player.sees("Lock4"));
    press({"Patient4", "Visit"});
    EXPECT_EQ(nextScene(), "GameplayCommon");
    EXPECT_EQ(MyConstants::CHARACTER_INT, 4);
}

TEST_F(Carousel, ItsSidePagesLeadStraightToATreatment) {
    // Set so that the final check shows that choosing a treatment leaves the career.
    MyUtils::SetBool("CAREER_MODE", true);
    player.load("PatientCarousel");
    press({"Patient1", "Left", "Left"});
    player.wait(0.6f);
    // The tint shows that there is no further page to the left.
    EXPECT_NE(player.object("Left").get<Image>().color, White);
    EXPECT_TRUE(player.canPress("Golden"));
    press({"Right", "Right", "Crown"});
    EXPECT_EQ(player.scene(), "GameplayMain_ToothCrown");
    EXPECT_TRUE(MyUtils::GetBool("GAMEPLAY_TOOTHCROWN"));
    EXPECT_FALSE(inCareer());
}

} // namespace

} // namespace plombix
