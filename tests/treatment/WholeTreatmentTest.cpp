/*
 * Plays treatments to their end and checks what is then on the screen, in the stored progress and
 * behind the last popup. Tests load a scene, let solve() finish it, and look at the result through
 * Player. Two parameterized suites repeat this over lists of scenes, while the plain fixture tests
 * cover single rules about progress and tools. The helpers report through expectations of their
 * own, so a failure inside them fails the test that called them.
 */
#include "TreatmentVisit.h"
#include "core/MyUtils.h"
#include "core/Visit.h"
#include "menus/career/CareerModePopup.h"
#include "menus/career/CareerModeSelection.h"

namespace plombix {

namespace {

using testing::Each;
using testing::IsEmpty;
using testing::StartsWith;

// What can be seen in the mouth besides teeth, gums and braces.
std::vector<std::string> troublesInSight(Player& player) {
    std::vector<std::string> troubles;
    player.object("Mouth").forEach([&](Object& part) {
        const Image* image = part.active() ? part.find<Image>() : nullptr;
        // The null test comes first because the later ones use the image. Fade and alpha are
        // multiplied, so either one at zero makes the part count as unseen, even if the other is
        // 1.
        if (!image || !image->running() || image->fade() * image->color.a <= 0 || !player.sees(part))
            return;
        const std::string name = image->sprite().name();
        // The mouth's own pictures are told apart by sprite name, so a new harmless sprite must
        // sit under "mouth/" or be excepted here, or a cured patient will seem ill.
        if (!name.starts_with("mouth/") && name != "treatment/braces/brace")
            troubles.push_back(name);
    });
    return troubles;
}

void expectAGoodEnd(Player& player) {
    player.wait(0.6f);
    EXPECT_TRUE(player.sees(inCareer() ? "CareerEnd" : "FinalPopup"));
    EXPECT_THAT(troublesInSight(player), IsEmpty());
    EXPECT_EQ(player.object("Mouth").search([](Object& part) { return part.active() && part.find<Particles>(); }),
              nullptr);
    EXPECT_THAT(player.ear().loopsPlaying(), Each(StartsWith("music/")));
    for (const char* tooth : {"U3", "U4"})
        EXPECT_NEAR(shortestTurn(player.object(tooth).angle(), 0), 0, 0.01);
}

class WholeTreatment : public testing::TestWithParam<const char*> {};

TEST_P(WholeTreatment, CuresEachPatientAndUnlocksTheNext) {
    // For patient 2, key 3 must be unset before the treatment and set after it, while key 4 stays
    // unset. The last patient is held to the same rule, so keys beyond PatientCount are read as
    // well.
    for (int patient = 1; patient <= PatientCount; ++patient) {
        Player player({.seed = static_cast<uint64_t>(patient)});
        // Chosen before the scene is loaded, and the check after loading confirms that this
        // patient is the one shown.
        MyConstants::CHARACTER_INT = patient;
        player.load(GetParam());
        EXPECT_TRUE(player.sees(toText("Patient", patient)));
        EXPECT_FALSE(troublesInSight(player).empty());
        EXPECT_FALSE(MyUtils::GetBool(unlockKey(patient + 1)));
        solve(player);
        expectAGoodEnd(player);
        EXPECT_TRUE(MyUtils::GetBool(unlockKey(patient + 1)));
        EXPECT_FALSE(MyUtils::GetBool(unlockKey(patient + 2)));
    }
}

TEST_P(WholeTreatment, CanBeFinishedAfterMischief) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(toText("seed ", seed));
        Player player({.seed = seed});
        player.load(GetParam());
        // The random play comes before solve(), which must then cope with whatever state it left.
        // The seed is in the trace, so a failing run can be repeated.
        monkey(player, 120);
        solve(player);
        expectAGoodEnd(player);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WholeTreatment,
                         testing::Values("GameplayMain", "GameplayCareerMode_1", "GameplayCareerMode_2",
                                         "GameplayCareerMode_3", "GameplayCareerMode_4", "GameplayCareerMode_5",
                                         "GameplayCareerMode_8"),
                         [](const auto& scene) { return scene.param; });

// Whatever was live while the patient was treated, tapped and dragged as a child would beside the last popup.
void pokeBehind(Player& player, std::initializer_list<const char*> names) {
    // A thing passes if it is visible but has no point where a press reaches it, and if neither a
    // tap nor a drag moves it by a whole unit. Its position is taken beforehand, as the gestures
    // could shift it. A failed ASSERT leaves only this helper, and the calling test goes on.
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Object& thing = player.object(name);
        ASSERT_TRUE(player.sees(thing)) << "it is not on the screen to be poked";
        const Vec2 at(thing.position());
        EXPECT_FALSE(player.pressPoint(thing));
        player.tap(at);
        player.drag(at, at + Vec2(-120, 260));
        EXPECT_LT(glm::distance(Vec2(thing.position()), at), 1);
    }
    player.wait(1);
    // A press that got through to the pause button would show here as a popup or a changed clock
    // scale.
    EXPECT_FALSE(player.sees("PausePopup"));
    EXPECT_EQ(app().game().clock.scale, 1);
}

class AnEnding : public testing::TestWithParam<const char*> {};

TEST_P(AnEnding, TakesEveryHitBehindItAndStillLeadsOn) {
    Player player;
    player.load(GetParam());
    solve(player);
    player.wait(1);
    pokeBehind(player, {"Pause", "CylinderOxygenTool", "WaterMouthTool"});
    // Outside the career one tap on Next must lead to the mode selection. In the career Next first
    // brings up a question, and Yes leads on from there.
    if (!inCareer()) {
        player.tap("Next");
        EXPECT_TRUE(player.waitUntil([&] { return player.scene() == "ModeSelection"; }, 5));
        return;
    }
    auto& end = player.script<CareerModePopup>();
    player.tap("Next");
    player.wait(1);
    Object& playOn = end.continueCareerPopup->child("Yes");
    EXPECT_TRUE(player.pressPoint(playOn));
    pokeBehind(player, {"Pause", "Home"}); // the end popup's own buttons now lie behind the question
    EXPECT_FALSE(player.sees(*end.goToHomePopup));
    // The press point is asked for anew, since the pokes came after the first check.
    player.tap(*player.pressPoint(playOn));
    // The expected scene follows from the level stored after Yes was tapped, not from the scene
    // that was loaded at the start.
    const int level = MyUtils::GetInt(MyConstants::CAREER_MODE_SELECTED_LEVEL);
    EXPECT_TRUE(player.waitUntil([&] { return player.scene() == careerScene(level); }, 5));
}

INSTANTIATE_TEST_SUITE_P(Scenes, AnEnding, testing::ValuesIn(TreatmentScenes),
                         [](const auto& scene) { return scene.param; });

using TheEnd = TreatmentVisit;

TEST_F(TheEnd, ItsButtonLeadsToTheModeSelection) {
    player.load("GameplayMain");
    solve(player);
    player.wait(1);
    player.tap("Next");
    EXPECT_EQ(player.scene(), "ModeSelection");
    // Finishing a treatment outside the career must leave the career record at 0.
    EXPECT_EQ(MyUtils::GetInt(MyConstants::CAREER_MODE_LEVEL), 0);
}

// Level 3 is played each time. A record of 2 rises to 3 whether the stale level number is 0 or 8,
// which shows that this number is not what gets recorded. A record of 6 stays 6.
TEST_F(TheEnd, RecordsTheCareerLevelThatWasPlayedButNeverLowersTheRecord) {
    struct Case {
        int staleLevelNo, recordBefore, recordAfter;
    };
    for (const Case& each : {Case{0, 2, 3}, Case{8, 2, 3}, Case{3, 6, 6}}) {
        player.relaunch();
        CareerModeSelection::levelNo = each.staleLevelNo;
        player.load("GameplayCareerMode_3");
        MyUtils::SetInt(MyConstants::CAREER_MODE_LEVEL, each.recordBefore);
        solve(player);
        EXPECT_EQ(MyUtils::GetInt(MyConstants::CAREER_MODE_LEVEL), each.recordAfter);
    }
}

TEST_F(TheEnd, PassingTheTurnWithNoToolLeftDoesNothing) {
    player.load("GameplayCareerMode_3");
    // Repeated calls would expose an index that creeps on by one each time.
    for (int call = 0; call < 5; ++call)
        manager().NextTool();
    EXPECT_EQ(manager().currentSelectedTool, 2);
    EXPECT_FALSE(pulses("TeethHoleRemoveTool"));
}

} // namespace

} // namespace plombix
