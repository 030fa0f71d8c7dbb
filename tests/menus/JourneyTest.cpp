/*
 * Plays whole visits and the career from the main menu, checking at each stop the scene, the
 * stored progress and the locks shown. Journey builds on Menus: finishLevel plays one level and
 * compares its end popup with what is stored, and openLevels reads the same badges from the main
 * menu. press notes the number of scene loads and nextScene waits for it to change, so nextScene
 * belongs after the press it asks about.
 */
#include "Menus.h"
#include "menus/career/CareerModeSelection.h"

#include <numeric>

namespace plombix {

namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Journey : Menus {
    // Read off the level popup, which is left open.
    std::vector<int> openLevels() {
        press({"Career"});
        player.wait(1);
        return unlockedBadges();
    }

    // On the level popup of the main menu, or on the end popup of a level.
    std::vector<int> unlockedBadges() {
        // A level is open when the Lock under its badge is out of sight. The result is in
        // ascending order, which the comparisons rely on.
        std::vector<int> open;
        for (int level = 1; level <= CareerLevelCount; ++level)
            if (!player.sees(player.object(toText("Badge", level)).child("Lock")))
                open.push_back(level);
        return open;
    }

    // Needs the level's scene to be loaded already and leaves its end popup open for the next
    // press. A failed ASSERT ends only this helper, not the test that called it.
    void finishLevel(int level) {
        ASSERT_EQ(player.scene(), careerScene(level));
        solve(player);
        EXPECT_TRUE(eventually([&] { return player.sees(toText("Tick", level)); }));
        EXPECT_FALSE(player.sees(toText("Tick", level + 1)));
        EXPECT_EQ(MyUtils::GetInt("CAREER_MODE_LEVEL"), level);
        // Finishing a level opens the next one: after level 3 the list is 1 to 4, and after level
        // 8 the minimum keeps it at 1 to 8.
        std::vector<int> open(std::min(level + 1, CareerLevelCount));
        std::iota(open.begin(), open.end(), 1);
        EXPECT_EQ(unlockedBadges(), open) << "as the main menu will show them";
    }
};

TEST_F(Journey, AFreeVisitRunsFromLaunchToItsFinalPopupAndBack) {
    press({"Play"});
    ASSERT_EQ(nextScene(), "ModeSelection");
    press({"Visit"});
    ASSERT_EQ(nextScene(), "SelectionScreen");
    press({"Patient2"});
    ASSERT_EQ(nextScene(), "GameplayCommon");
    // The greeting belongs to the career, so two seconds of polling must not find it on a free
    // visit.
    EXPECT_FALSE(player.waitUntil([&] { return player.sees("FirstVisit"); }, 2));
    solve(player);
    ASSERT_THAT(player.scene(), StartsWith("GameplayMain"));
    solve(player);
    EXPECT_TRUE(MyUtils::GetBool("UnlockChar3"));
    press({"Next"});
    ASSERT_EQ(nextScene(), "ModeSelection");
    press({"Back"});
    EXPECT_EQ(player.scene(), "MainMenu");
}

TEST_F(Journey, TheCareerOpensLevelByLevelByContinueByHomeAndAfterARelaunch) {
    EXPECT_THAT(openLevels(), ElementsAre(1));
    press({"Level2"});
    ASSERT_EQ(nextScene(), "none");
    press({"Level1"});
    nextScene();
    finishLevel(1);

    // The first Next is declined, which must leave the popup usable for the second.
    press({"Next", "No", "Next", "Yes"});
    nextScene();
    finishLevel(2);

    press({"Home", "Yes", "Patient2"});
    ASSERT_EQ(nextScene(), "GameplayCommon");
    // On a first visit the patient leads to GameplayCommon, which has to be solved before the
    // level's own scene appears.
    solve(player);
    finishLevel(3);

    press({"Home", "Yes", "Patient2"}); // she has had her check-up now
    nextScene();
    finishLevel(4);

    relaunch();
    EXPECT_THAT(openLevels(), ElementsAre(1, 2, 3, 4, 5));
    press({"Level5"});
    nextScene();
    for (int level = 5; level <= CareerLevelCount; ++level) {
        finishLevel(level);
        press({"Next", "Yes"});
        nextScene();
    }
    // After the last level, Next leads to level 8 again, not to a ninth.
    EXPECT_EQ(player.scene(), careerScene(8));
    EXPECT_EQ(MyUtils::GetInt("CAREER_MODE_SELECTED_LEVEL"), 8);
}

TEST_F(Journey, ASecondYesSkipsNoLevelAndAReplayLosesNoProgress) {
    MyUtils::SetInt("CAREER_MODE_LEVEL", 5);
    press({"Career", "Level1"});
    nextScene();
    solve(player);
    press({"Next", "Yes"});
    // A plain tap lands before the scene changes, where press would first wait. If it counted,
    // level 3 would be selected.
    player.tap("Yes");
    press({"Home"}); // too late to change her mind
    EXPECT_EQ(nextScene(), careerScene(2));
    EXPECT_EQ(MyUtils::GetInt("CAREER_MODE_SELECTED_LEVEL"), 2);
    EXPECT_EQ(MyUtils::GetInt("CAREER_MODE_LEVEL"), 5);
}

TEST_F(Journey, AStoredProgressOutOfRangeOpensTheNearestNumberOfLevels) {
    // The stored number is the last level finished, so 7 opens 8 levels and -7 opens just the
    // first. The largest int would overflow if one were added before limiting it.
    for (const auto& [stored, open] : {std::pair{-7, 1u}, {7, 8u}, {std::numeric_limits<int>::max(), 8u}}) {
        MyUtils::SetInt("CAREER_MODE_LEVEL", stored);
        player.load("MainMenu");
        EXPECT_EQ(openLevels().size(), open) << stored;
    }
}

TEST_F(Journey, OnceTheCareerWasLeftAChosenLevelIsReachedThroughThePatients) {
    press({"Career"});
    player.script<CareerModeSelection>().SelectAdvancedMode(false); // no shipped button does this
    EXPECT_EQ(nextScene(), "SelectionScreen");
    EXPECT_FALSE(inCareer());

    // Level1 now stops at the patients, whereas in an unbroken career the same button loads the
    // level directly.
    press({"Settings", "Home", "Career", "Level1"});
    EXPECT_EQ(nextScene(), "SelectionScreen");
    EXPECT_TRUE(inCareer());
    EXPECT_EQ(MyUtils::GetInt("CAREER_MODE_SELECTED_LEVEL"), 1);
}

TEST_F(Journey, TheFirstCareerVisitIsGreetedLetterByLetter) {
    MyUtils::SetBool("CAREER_MODE", true);
    player.load("GameplayCommon");
    // Held by reference, so the later checks read the text as it grows.
    const std::string& text =
        player.object("FirstVisit").search([](Object& o) { return o.find<Text>(); })->get<Text>().text;
    EXPECT_EQ(text, "");
    player.wait(1);
    // Six or seven letters after one second; the second choice allows for one letter of timing.
    EXPECT_THAT(text, testing::AnyOf("A new ", "A new p"));
    player.wait(2);
    EXPECT_THAT(text, testing::EndsWith("teeth."));
    EXPECT_TRUE(player.sees("FirstVisit"));
    // At 3 s the text is complete and still on show; at 4.2 s the greeting must have gone.
    player.wait(1.2f);
    EXPECT_FALSE(player.object("FirstVisit").active());
}

} // namespace

} // namespace plombix
