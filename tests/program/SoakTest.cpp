/*
 * Lets random play loose on the game and checks that it survives, keeps its clock running and does
 * not go on gathering memory. One test roams from every scene over several laps and measures each
 * lap's heap against the first. The other writes one extreme value into a long list of
 * preferences, relaunches, then plays two scenes to their end before roaming. A failure there
 * shows as a crash or as an exception thrown by solve.
 */
#include "support/Guide.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <climits>

// Weak, so its address is null when no sanitizer runtime is linked, and bytesInUse can test it
// before calling.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace plombix {
namespace {

// Only an unset variable gives the fallback. Text with no leading number makes std::stoi throw,
// while "12x" is read as 12.
int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

size_t bytesInUse() {
    return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : mallinfo2().uordblks;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : scenes().list())
        names.push_back(entry.name);
    return names;
}

void putAwayWhatIsOpen(Player& player) {
    // Closing one popup may uncover another, so it looks again after each wait and returns once a
    // round finds nothing to close. The limit of six rounds keeps a popup that keeps coming back
    // from hanging the test.
    for (int popups = 0; popups < 6; ++popups) {
        player.wait(1.2f);
        if (player.canPress("ConsentYes"))
            player.tap("ConsentYes");
        else if (!clearTheWay(player))
            return;
    }
}

std::string buttonsInReach(Player& player) {
    std::string names;
    app().game().root().forEach([&](Object& object) {
        if (object.find<Button>() && player.pressPoint(object))
            names += " " + object.name;
    });
    return names;
}

// A lap sets the monkey down in each scene in turn. For a long soak raise SOAK_LAPS and SOAK_SECONDS (of each stay),
// and vary SOAK_SEED.
TEST(Soak, RandomInputAllOverTheGameMeetsNoErrorAndKeepsNoMemory) {
    constexpr size_t Slack = 128 << 10; // for what is bounded but fills slowly, such as the record of service calls
    Player player({.seed = static_cast<uint64_t>(setting("SOAK_SEED", 1))});
    size_t afterFirstLap = 0;
    for (int lap = 1; lap <= setting("SOAK_LAPS", 3); ++lap) {
        for (const std::string& scene : sceneNames()) {
            SCOPED_TRACE(toText("lap ", lap, " from ", scene));
            player.load(scene);
            roam(player, setting("SOAK_SECONDS", 12));
            putAwayWhatIsOpen(player);
            ASSERT_FALSE(app().quitting());
            // Checked only after the popups are put away, since one that is still open may be
            // holding the time.
            ASSERT_EQ(app().game().clock.scale, 1)
                << "time is stopped in " << player.scene() << ", with" << buttonsInReach(player);
        }
        // Every lap is measured in the same scene, so that the objects of different scenes don't
        // pass for growth.
        player.load("ModeSelection");
        // The baseline stays at lap 1, so small leaks add up: 50 KiB a lap passes at laps 2 and 3
        // (50 and 100 KiB over) but fails at lap 4 with 150.
        afterFirstLap = lap == 1 ? bytesInUse() : afterFirstLap;
        logInfo("lap ", lap, ": ", std::lround(player.time() / 60), " minutes played, ", bytesInUse() >> 10,
                " KiB in use");
        EXPECT_LT(bytesInUse(), afterFirstLap + Slack);
    }
}

std::vector<std::string> everyKey() {
    std::vector<std::string> all;
    std::istringstream plain(
        "keysound SfxKeySound isapplaunchedfirsttime SelectedCharacter RateClicked CAREER_MODE "
        "CAREER_MODE_LEVEL CAREER_MODE_SELECTED_LEVEL GAMEPLAY_NORMAL GAMEPLAY_GOLDENTOOTH "
        "GAMEPLAY_TOOTHCROWN GAMEPLAY_TOOTHREPLACE CHAR_PLAYED_3_VideoWatched "
        "CHAR_PLAYED_4_VideoWatched SDKsessionNumber EnableNoInternetCheck userLevelLTV "
        "userhasreviewed showConsent setConsent Coming_From_OtherScene Screenshot level coins "
        "character SelectedPlayer studioReward RewardClaim RewarProgressBar RewarProgressText Music "
        "Sound Vibration Notification TeethDesign ChairDesign TeethPrice ChairPrice");
    for (std::string key; plain >> key;)
        all.push_back(key);
    for (const char* numbered :
         {"CHAR_PLAYED_", "UnlockChar", "CAREER_MODE_LEVEL_PASSED", "Character_", "TeethUnlock", "ChairUnlock"})
        for (int number = 0; number <= 18; ++number)
            all.push_back(toText(numbered, number));
    return all;
}

class Nonsense : public testing::TestWithParam<Preferences::Value> {
    void SetUp() override {
        for (const std::string& key : everyKey()) {
            if (const auto* whole = std::get_if<int>(&GetParam()))
                preferences().setInt(key, *whole);
            else if (const auto* real = std::get_if<float>(&GetParam()))
                preferences().setFloat(key, *real);
            else
                preferences().setString(key, std::get<std::string>(GetParam()));
        }
        // The player was already built, and so launched, before these values were written. The
        // relaunch lets the start-up code meet them too.
        player.relaunch();
    }

protected:
    Player player;
};

TEST_P(Nonsense, InEveryPreferenceLeavesTheGamePlayable) {
    for (const char* scene : {"Dentist Game", "GameplayCommon"}) {
        player.load(scene);
        solve(player);
        roam(player, 15);
    }
    for (const char* scene : {"MainMenu", "SelectionScreen", "PatientCarousel", "Dentist Game"}) {
        player.load(scene);
        roam(player, 15);
    }
}

// The integer limits overflow if the game adds or subtracts one, the two floats lie outside the
// range of int, and the byte ff is not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(Values, Nonsense,
                         testing::Values(INT_MAX, INT_MIN, -1, 1, 101, -3e38f, std::numeric_limits<float>::infinity(),
                                         std::string("\xff nonsense")));

} // namespace
} // namespace plombix
