/*
 * Listens to what the mixer sends to a recording speaker while one source plays, pauses, speeds up
 * and stops.
 */
#include "support/Player.h"
#include "support/Recorder.h"

#include <gmock/gmock.h>

namespace plombix {
namespace {

// Levels between the two limits satisfy neither check, so a faint remainder cannot pass for sound
// or for silence.
constexpr float Audible = 0.02f;
constexpr float Silent = 0.001f;

struct Mixing : testing::Test {
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Player player{{.scenes = {{"Empty", [](Scene&) {}}}, .speaker = recorder}};
    // The frame runs first, so that there is a current scene to add to. Members are built in
    // order: recorder, player, source.
    AudioSource& source =
        (player.frame(), scenes().current().add("Source").attach<AudioSource>(soundClip("effects/laser")));

    float listen(float seconds) {
        // The extra tenth keeps sound from before a switch out of the measured stretch.
        player.wait(0.1f + seconds);
        return recorder->loudest(seconds);
    }
};

TEST_F(Mixing, ALoopGoesOnWaitsInTheBackgroundAndStops) {
    source.loop = true;
    source.play();
    player.wait(2 * source.clip.length());
    EXPECT_GT(listen(0.3f), Audible);
    player.focus(false);
    EXPECT_LT(listen(0.3f), Silent);
    player.focus(true);
    EXPECT_GT(listen(0.3f), Audible);
    source.stop();
    EXPECT_LT(listen(0.3f), Silent);
}

TEST_F(Mixing, ADoublePitchEndsInHalfTheTime) {
    source.pitch = 2;
    source.play();
    // At double pitch this is 80% of the clip; the next wait brings it to the end.
    player.wait(source.clip.length() * 0.4f);
    EXPECT_GT(recorder->loudest(0.1f), Audible);
    EXPECT_TRUE(source.isPlaying());
    player.wait(source.clip.length() * 0.1f);
    EXPECT_LT(listen(0.2f), Silent);
    EXPECT_FALSE(source.isPlaying());
}

} // namespace
} // namespace plombix
