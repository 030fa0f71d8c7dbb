/*
 * Checks what a launch keeps and resets, how the sound service behaves across switches and scenes,
 * and how screen measures are worked out. The launch and sound tests build their own player,
 * because they need the real start of the game rather than an empty scene. Saved values live on
 * through a relaunch, and the tests read them back afterwards.
 */
#include "core/AspectRatio.h"
#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/SoundController.h"
#include "support/EmptyScene.h"

namespace plombix {
namespace {

using testing::ElementsAre;

TEST(Launch, KeepsTheCareerButSwitchesSoundBackOnAndForgetsThePatient) {
    Player player;
    player.wait(0.4f);
    EXPECT_EQ(player.scene(), "Splash");
    // With the wait above, this pins the end of the splash to between 0.4 and about 0.55 seconds.
    EXPECT_TRUE(player.waitUntil([&] { return player.scene() != "Splash"; }, 0.15f));
    EXPECT_EQ(scenes().currentIndex(), 1);
    MyUtils::SetInt("CAREER_MODE_LEVEL", 3);
    MyUtils::SetInt("isapplaunchedfirsttime", 77); // nonsense is no first launch
    sound().DisableBgMusic();
    MyConstants::CHARACTER_INT = 4;

    player.relaunch();
    // The saved values are read after the first frame of the new run, not straight after the
    // relaunch.
    player.frame();
    EXPECT_EQ(MyUtils::GetInt("CAREER_MODE_LEVEL"), 3);
    EXPECT_TRUE(MyUtils::GetBool("keysound") && MyUtils::GetBool("UnlockChar1"));
    EXPECT_EQ(MyConstants::CHARACTER_INT, 1);
}

TEST(SoundService, TheEffectsSwitchSilencesAllButTheMenuTaps) {
    Player player;
    player.frame();
    player.key(Key::S);
    sound().PlaySpraySound();
    sound().PlayPop();
    // This has to be checked before the effects are switched on again, as the same clip is played
    // once more below.
    EXPECT_FALSE(player.ear().heard("effects/spray"));
    EXPECT_TRUE(player.ear().heard("effects/pop"));
    player.key(Key::D);
    sound().PlaySpraySound();
    EXPECT_TRUE(player.ear().heard("effects/spray"));
}

TEST(SoundService, OneSurvivesItsMusicPlaysOnAndAToolsLoopEndsWithTheScene) {
    Player player;
    player.frame();
    const Ref<SoundController> first = sound();
    first->PlayBgMusic();
    first->PlayLaserSound();
    player.load("Splash");
    EXPECT_EQ(SoundController::_instance, first);
    // The match is exact: the laser's loop must be gone, and a second copy of the music would fail
    // as well.
    EXPECT_THAT(player.ear().loopsPlaying(), ElementsAre("music/menu"));

    // A set counts a clip once even if several sources hold it, so the number below is of
    // different clips.
    std::set<std::string> clips;
    for (const AudioSource* source : first->object().all<AudioSource>())
        clips.insert(source->clip.name);
    EXPECT_EQ(clips.size(), 33u);
}

using Measures = EmptyScene;

TEST_F(Measures, RatiosReduceAndNonsenseHasNone) {
    // Both sides are divided by their greatest common divisor: 1920 and 1080 by 120 give 16 to 9,
    // 800 and 1280 by 160 give 5 to 8. A zero on either side gives zero for both.
    const std::vector<std::pair<Vec2, Vec2>> cases{{{1920, 1080}, {16, 9}}, {{1000, 1000}, {1, 1}},
                                                   {{800, 1280}, {5, 8}},   {{0, 5}, {0, 0}},
                                                   {{5, 0}, {0, 0}},        {{0, 0}, {0, 0}}};
    for (const auto& [resolution, ratio] : cases)
        EXPECT_THAT(AspectRatio::GetAspectRatio(resolution), IsNear(ratio));
    EXPECT_TRUE(std::isfinite(AspectRatio::DeviceDiagonalSizeInInches()));
    // 900 by 1200 pixels at 300 to the inch are 3 by 4 inches, so the diagonal is 5.
    app().screen() = {.pixels = {900, 1200}, .dpi = 300};
    EXPECT_FLOAT_EQ(AspectRatio::DeviceDiagonalSizeInInches(), 5);
}

} // namespace
} // namespace plombix
