#include "core/SoundController.h"
#include "support/Guide.h"
#include "support/Recorder.h"

#include <gmock/gmock.h>

namespace plombix {
namespace {

constexpr float Audible = 0.02f;
constexpr float Silent = 0.001f;

// Listens to the real mixer's output while a scene is played.
class Soundtrack : public testing::TestWithParam<const char*> {
protected:
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Player player{{.speaker = recorder}};

    // Long enough for a whole tune. It is then stopped, so that the effects can be heard alone.
    float loudestMusic() {
        player.load("ModeSelection");
        player.wait(50);
        sound().StopBgMusic();
        return recorder->loudest(50);
    }
};

TEST_P(Soundtrack, EachStepIsHeardNothingClipsAndNothingPlaysOn) {
    const float music = loudestMusic();
    EXPECT_GT(music, Audible);
    player.load(GetParam());
    const std::unique_ptr<Guide> guide = guideFor(player.scene());
    const double began = player.time();
    while (!guide->finished(player)) {
        const std::string step = guide->step(player);
        const double took = solve(player, [&] { return guide->step(player) != step; });
        if (took > 3) { // shorter steps are the waits between two tools
            EXPECT_GT(recorder->loudest(took), Audible) << step;
        }
    }
    player.wait(6);
    EXPECT_LT(recorder->loudest(1), Silent);
    EXPECT_LT(recorder->loudest(player.time() - began) + music, 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Soundtrack,
                         testing::Values("GameplayCommon", "GameplayMain", "GameplayMain_GoldenTooth",
                                         "GameplayMain_ToothCrown", "GameplayMain_ToothReplace"),
                         [](const auto& scene) { return scene.param; });

} // namespace
} // namespace plombix
