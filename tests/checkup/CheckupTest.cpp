/*
 * Plays the checkup through a simulated player and checks what can be seen, heard and pressed, up
 * to the treatment that follows. The tests share one path: `beginCheckup` loads the scene for a
 * patient, `playUpTo` has the solver play until a given tool is out, and `dock` drags that tool to
 * its ring. Stored flags tell which treatment was chosen, and they are compared with the scene
 * that really came up.
 */
#include "checkup/MachineOfThermometer.h"
#include "checkup/StethoTool.h"
#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/Visit.h"
#include "support/Eye.h"
#include "support/Guide.h"

#include <gmock/gmock.h>

namespace plombix {
namespace {

void beginCheckup(Player& player, int patient) {
    player.load("MainMenu");
    // Set before the checkup scene loads, since the tests expect this patient as soon as the scene
    // is up.
    MyConstants::CHARACTER_INT = patient;
    player.load("GameplayCommon");
    player.wait(1);
}

// Leaves that tool resting on the risen tray.
CheckupTool& playUpTo(Player& player, const std::string& tool) {
    solve(player, [&] { return player.object(tool).active(); });
    player.wait(1);
    return player.object(tool).get<CheckupTool>();
}

// The finger goes to the ring and stays down. Gives the moment of docking.
double dock(Player& player, CheckupTool& tool) {
    player.down(player.pressPoint(tool.object()).value());
    player.move(Vec2(tool.hint->position()));
    // A docked tool gives up `canMove`, which is the sign waited for here. The finger is still
    // down afterwards, so the caller has to lift it.
    EXPECT_TRUE(player.waitUntil([&] { return !tool.canMove; }, 0.1f));
    return player.time();
}

// The mean colour of the picture around a point of the screen.
Vec3 seenAt(const Bitmap& picture, Vec2 point) {
    const glm::ivec2 pixel(screen().toPixels(point));
    Vec3 sum(0);
    // Walks a block of five by five pixels around the point: `i` = 0 is two left and two up in the
    // picture's rows, 12 the middle, 24 the opposite corner. The mean evens out single odd pixels.
    for (int i = 0; i < 25; ++i)
        sum += Vec3(picture.at(pixel.x - 2 + i % 5, pixel.y - 2 + i / 5));
    return sum / (25 * 255.f);
}

// Gives the scene of each flag that is set, so that a leftover flag shows up as an extra entry and
// a missing one as an empty list.
std::vector<std::string> flaggedScenes() {
    const std::map<std::string, std::string> sceneByFlag{{"GAMEPLAY_NORMAL", "GameplayMain"},
                                                         {"GAMEPLAY_GOLDENTOOTH", "GameplayMain_GoldenTooth"},
                                                         {"GAMEPLAY_TOOTHCROWN", "GameplayMain_ToothCrown"},
                                                         {"GAMEPLAY_TOOTHREPLACE", "GameplayMain_ToothReplace"}};
    std::vector<std::string> flagged;
    for (const auto& [flag, scene] : sceneByFlag)
        if (MyUtils::GetBool(flag))
            flagged.push_back(scene);
    return flagged;
}

TEST(Checkup, EachPatientIsShownAloneAndReachesATreatmentEvenAfterMischief) {
    for (int patient = 1; patient <= PatientCount; ++patient) {
        SCOPED_TRACE(patient);
        // A seed for each patient makes the mischief differ between patients but repeat from run
        // to run.
        Player player({.seed = static_cast<uint64_t>(patient)});
        beginCheckup(player, patient);
        for (int other = 1; other <= PatientCount; ++other)
            EXPECT_EQ(player.sees(toText("Patient", other)), other == patient);
        EXPECT_FALSE(player.sees("CareerDetailPopup"));

        // The mischief lasts 15 s for the first patient, 30 s for the second and so on, so it
        // breaks off at different stages of the checkup.
        monkey(player, 15.f * patient);
        // The random play may already have finished the checkup; the solver is needed only if it
        // has not.
        if (player.scene() == "GameplayCommon")
            solve(player);
        EXPECT_THAT(flaggedScenes(), testing::ElementsAre(player.scene()));
        // Exact counts, so mischief may neither skip a step nor finish one twice.
        EXPECT_EQ(player.ear().timesHeard("effects/done"), 4);
        EXPECT_EQ(player.ear().timesHeard("effects/good_job"), 1);
    }
}

// Seated, each knee lies over the front edge of the seat, below the hem, and each hand rests on a thigh halfway from
// the hem to the knee, where a standing child shows his shorts: there the picture shows the same skin as the arm that
// the cuff goes on.
TEST(Checkup, TheChildSitsWithHisKneesOverTheSeatsEdgeAndHisHandsOnHisLap) {
    constexpr Vec2 Knee{74, -527}, Hand{95, -451}; // from the middle of the head
    for (int patient = 1; patient <= PatientCount; ++patient) {
        SCOPED_TRACE(patient);
        Player player;
        beginCheckup(player, patient);
        Eye eye;
        CheckupTool& mask = playUpTo(player, "OxygenMaskTool");
        player.down(Vec2(mask.object().position())); // held still, so that no hint crosses the child
        const Bitmap picture = eye.look();
        const Vec2 head(player.object(toText("Patient", patient)).position());
        // The reference is taken from the same picture, at the spot where the cuff goes, so each
        // patient is compared with his own skin.
        const Vec3 skin = seenAt(picture, Vec2(player.script<StethoTool>().hint->position()));
        // The second factor mirrors the x offset: the knees are looked for at 74 and -74 from the
        // middle of the head, both 527 below it.
        for (const Vec2& side : {Vec2(1), Vec2(-1, 1)}) {
            // Colours run from 0 to 1 in each channel, so a single channel may be off by 10 of 255
            // (0.039) but not by 11 (0.043).
            EXPECT_LT(glm::distance(seenAt(picture, head + Knee * side), skin), 0.04f) << "knee " << side.x;
            EXPECT_LT(glm::distance(seenAt(picture, head + Hand * side), skin), 0.04f) << "hand " << side.x;
        }
    }
}

TEST(Checkup, AllFourTreatmentsComeUpAndOnlyTheChosenOneIsFlagged) {
    Player player;
    std::set<std::string> seen;
    // The treatment varies from visit to visit, so visits repeat until all have come up; the limit
    // of 30 keeps a treatment that never comes from looping for ever.
    for (int visit = 0; visit < 30 && seen.size() < TreatmentCount; ++visit) {
        beginCheckup(player, 1);
        // The key leads on to a treatment without the checkup being played, which keeps the many
        // visits short.
        player.key(Key::A);
        player.wait(2.1f);
        // The same player goes through all visits, so this also shows that the flag of the
        // previous treatment has been cleared.
        EXPECT_THAT(flaggedScenes(), testing::ElementsAre(player.scene()));
        seen.insert(player.scene());
    }
    EXPECT_EQ(seen.size(), TreatmentCount);
}

TEST(Checkup, TheCareerGreetsAPatientOnceAndGoesOnToTheNearestRealLevel) {
    Player player;
    MyUtils::SetBool("CAREER_MODE", true);
    // Pairs of stored and expected level: 5 stays 5, 0 is raised to 1 and 9 is lowered to 8.
    for (const auto& [stored, level] : {std::pair{5, 5}, {0, 1}, {9, 8}}) {
        // Read before the visit, which sets the flag itself; so the later rounds expect no
        // greeting.
        const bool firstVisit = !MyUtils::GetBool("CHAR_PLAYED_2");
        MyUtils::SetInt("CAREER_MODE_SELECTED_LEVEL", stored);
        beginCheckup(player, 2);
        // When no greeting is due, this waits the full 3 s and has to come back false.
        EXPECT_EQ(player.waitUntil([&] { return player.sees("CareerDetailPopup"); }, 3), firstVisit);
        solve(player);
        EXPECT_EQ(player.scene(), toText("GameplayCareerMode_", level));
        EXPECT_TRUE(MyUtils::GetBool("CHAR_PLAYED_2"));
        // A career level is reached without any of the four treatment flags.
        EXPECT_THAT(flaggedScenes(), testing::IsEmpty());
    }
}

TEST(Checkup, AnUnknownPatientNumberStillShowsSomeone) {
    Player player;
    beginCheckup(player, 7);
    EXPECT_TRUE(player.sees("Patient1"));
    // Reaching the last tool shows that the checkup can also be played with the substitute, not
    // just looked at.
    playUpTo(player, "StethoTool");
}

TEST(Checkup, AToolDroppedShortGoesHomeAndCanBeTakenAgain) {
    Player player;
    beginCheckup(player, 1);
    CheckupTool& mask = playUpTo(player, "OxygenMaskTool");
    const Vec2 home(mask.object().position());

    player.down(home);
    player.glide({200, -100});
    EXPECT_TRUE(player.sees(*mask.hint));
    player.up();
    // By now the tool has to be home but still deaf to presses. The further 0.3 s below bring the
    // wait to 0.75 s, after which it can be taken again.
    player.wait(0.45f);
    EXPECT_LT(glm::distance(Vec2(mask.object().position()), home), 1);
    EXPECT_FALSE(player.sees(*mask.hint));
    EXPECT_FALSE(player.canPress("OxygenMaskTool"));
    player.wait(0.3f);
    dock(player, mask);
}

TEST(Checkup, DockedToolsIgnoreTheFingerAndWorkForTheirTime) {
    Player player;
    beginCheckup(player, 1);
    const Object& tray = *player.script<GameplayCommonManager>().tray;
    // Times in seconds from docking. The tools stand in the order of the checkup, because one
    // player works through all three without starting over.
    for (const auto& [name, workTime] :
         {std::pair{"OxygenMaskTool", 6.2}, {"TemperatureTool", 9.46}, {"HeartTool", 7.2}}) {
        SCOPED_TRACE(name);
        CheckupTool& tool = playUpTo(player, name);
        const double docked = dock(player, tool);
        const Vec3 place = tool.object().position();
        // The finger is still down from docking; neither dragging on nor letting go may shift the
        // tool.
        player.glide({-300, -300});
        player.up();
        EXPECT_EQ(tool.object().position(), place);
        // The sinking tray marks the end of the work. Without it the time below would mean
        // nothing, so the test stops here.
        ASSERT_TRUE(player.waitUntil([&] { return tray.localPosition.y < 0; }));
        // The tray is below its place about half a second after the work: for the mask, between
        // 6.6 and 6.8 s after docking.
        EXPECT_NEAR(player.time() - docked, workTime + 0.5, 0.1);
        // A tool's own looping sound has to end with its work, leaving only music.
        EXPECT_THAT(player.ear().loopsPlaying(), testing::Each(testing::StartsWith("music/")));
    }
    const Text& reading = *player.script<MachineOfThermometer>().txtValue;
    EXPECT_TRUE(player.sees(reading.object()));
    // `stoi` reads the leading number and ignores what follows, so a unit after it does no harm.
    EXPECT_THAT(std::stoi(reading.text), testing::AllOf(testing::Ge(98), testing::Le(103)));
    EXPECT_FALSE(player.sees("HeartbeatAnimation"));
}

TEST(Checkup, TheCuffCountsSixUnhurriedPresses) {
    Player player;
    beginCheckup(player, 1);
    dock(player, playUpTo(player, "StethoTool"));
    const StethoTool& cuff = player.script<StethoTool>();
    const Object& needle = *cuff.niddleOfStethoMachine;
    const float atRest = needle.angle();
    const Vec2 bulb(cuff.transImg->position());
    const auto turnAfterPresses = [&](int presses) {
        for (int press = 0; press < presses; ++press)
            player.tap(bulb);
        // Gives the needle time to settle, and also sets this press apart from the next, so that
        // the next one counts.
        player.wait(0.5f);
        // The turn from rest, kept between -0.5 and 359.5 degrees. From 30 to 345 it gives 30 -
        // 345 + 360.5 = 45.5, less 0.5, so 45. The half degree keeps a tiny backward error near 0
        // instead of letting it jump to almost 360.
        return std::fmod(atRest - needle.angle() + 360.5f, 360.f) - 0.5f;
    };

    // Lifts the finger that `dock` left down, so that the first check can show that this release
    // does not pump.
    player.up();
    EXPECT_NEAR(turnAfterPresses(0), 0, 0.1) << "letting go after docking is no press";
    EXPECT_NEAR(turnAfterPresses(4), 45, 0.1) << "hurried presses count as one";
    // Starts at 2 because the four hurried taps already counted as the first press; from there the
    // needle goes from 90 to 270 degrees in steps of 45.
    for (int counted = 2; counted <= 6; ++counted) {
        EXPECT_TRUE(player.sees("PressHere"));
        // Checked before each press, so the finishing effect may not show until the sixth has
        // counted.
        EXPECT_FALSE(player.sees(*cuff.finishParticle));
        EXPECT_NEAR(turnAfterPresses(1), 45 * counted, 0.1);
    }
    EXPECT_TRUE(player.sees(*cuff.finishParticle));
    // A seventh press changes nothing: the needle stays at 6 times 45 degrees.
    EXPECT_NEAR(turnAfterPresses(1), 270, 0.1);
}

} // namespace
} // namespace plombix
