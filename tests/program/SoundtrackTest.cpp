#include "classic/AudioManager.h"
#include "core/SoundController.h"
#include "support/Guide.h"
#include "support/Recorder.h"

#include <gmock/gmock.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cmath>
#include <map>
#include <regex>

namespace plombix {
namespace {

namespace fs = std::filesystem;

constexpr float Audible = 0.02f;
constexpr float Silent = 0.001f;

// How loud a sound strikes the ear: the RMS of its loudest 50 ms, in dB of full scale.
float loudness(const fs::path& file) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int count = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &samples);
    const std::unique_ptr<short, decltype(&std::free)> owner(samples, std::free);
    const int window = rate / 20;
    double sum = 0, loudest = 0;
    for (int i = 0; i < count * channels; i += channels) {
        const auto square = [&](int at) { return std::pow(samples[at] / 32768.0, 2); };
        sum += square(i) - (i >= window * channels ? square(i - window * channels) : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(10 * std::log10(loudest / window));
}

// Each effect is heard over the music and none drowns another.
TEST(SoundLevels, EffectsStandWithinTenDecibelsOfEachOtherAndTheMusicUnderThem) {
    const fs::path sounds = assetFile("sound/music/menu.ogg").parent_path().parent_path();
    std::map<std::string, float> effects;
    for (const char* folder : {"effects", "clinic"})
        for (const fs::directory_entry& file : fs::directory_iterator(sounds / folder))
            effects[file.path().lexically_relative(sounds).string()] = loudness(file.path());
    const auto [quietest, loudest] =
        std::ranges::minmax_element(effects, {}, [](const auto& entry) { return entry.second; });
    EXPECT_LE(loudest->second - quietest->second, 10) << quietest->first << " and " << loudest->first;
    for (const char* music : {"menu", "clinic"})
        EXPECT_LT(loudness(sounds / "music" / toText(music, ".ogg")), quietest->second) << music;
}

// Listens to the real mixer's output while a scene is played.
class Soundtrack : public testing::TestWithParam<const char*> {
protected:
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Player player{{.speaker = recorder}};
    const bool inClinic = std::string_view(GetParam()) == "Dentist Game";

    // The music that plays with the scene, long enough for a whole tune. It is then switched off, so that the
    // effects can be heard alone.
    void listenToTheMusic() {
        player.load(inClinic ? "Dentist Game" : "ModeSelection");
        player.wait(50);
        if (inClinic) {
            preferences().setInt("Music", 0);
            AudioManager::instance->Music(false);
        } else {
            sound().StopBgMusic();
        }
        music = recorder->loudest(50);
        musicLoudness = recorder->loudness(50);
    }

    float music = 0;
    float musicLoudness = 0;
};

TEST_P(Soundtrack, EachStepIsHeardOverTheMusicNothingClipsAndNothingPlaysOn) {
    listenToTheMusic();
    EXPECT_GT(music, Audible);
    player.load(GetParam());
    const std::unique_ptr<Guide> guide = guideFor(player.scene());
    const double began = player.time();
    while (!guide->finished(player)) {
        const std::string step = guide->step(player);
        const double took = solve(player, [&] { return guide->step(player) != step; });
        if (took > 3) { // shorter steps are the waits between two tools
            EXPECT_GT(recorder->loudness(took), musicLoudness) << step;
        }
    }
    player.wait(6);
    EXPECT_LT(recorder->loudest(1), Silent);
    EXPECT_LT(recorder->loudest(player.time() - began) + music, 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Soundtrack,
                         testing::Values("GameplayCommon", "GameplayMain", "GameplayMain_GoldenTooth",
                                         "GameplayMain_ToothCrown", "GameplayMain_ToothReplace", "Dentist Game"),
                         [](const auto& scene) { return std::regex_replace(scene.param, std::regex(" "), ""); });

} // namespace
} // namespace plombix
