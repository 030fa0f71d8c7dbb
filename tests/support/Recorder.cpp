/*
 * Mixes the game's sound into memory through an OpenAL loopback device and keeps two numbers per
 * frame, the peak and the mean square. Each update() renders one sixtieth of a second, so it has
 * to run once per frame for sound and game to keep step. The two queries look back over the newest
 * entries.
 */
#include "support/Recorder.h"

#include "engine/Clock.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace plombix {

namespace {

constexpr int SampleRate = 44100;
// 735 samples for each channel.
constexpr int SamplesPerFrame = SampleRate / 60;

// Without the limiter, which would hide a mix that clips.
constexpr std::array Format{ALC_FREQUENCY,
                            SampleRate,
                            ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_OUTPUT_LIMITER_SOFT,
                            ALC_FALSE,
                            0};

} // namespace

// Hands the device to the private constructor, because both the base class and device_ need the
// same handle.
Recorder::Recorder() : Recorder(alcLoopbackOpenDeviceSOFT(nullptr)) {}

Recorder::Recorder(ALCdevice* device) : Mixer(device, Format.data()), device_(device) {}

void Recorder::update() {
    Mixer::update();
    // Left and right alternate, which makes 1470 floats, while the render call counts 735 pairs.
    std::array<float, 2 * SamplesPerFrame> samples{};
    alcRenderSamplesSOFT(device_, samples.data(), SamplesPerFrame);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    peaks_.push_back(std::max(-lowest, highest));
    squares_.push_back(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f) / samples.size());
}

// Needs at least one recorded frame within the time asked for.
float Recorder::loudest(float lastSeconds) const {
    const auto frames = std::min<ptrdiff_t>(std::lround(lastSeconds / FrameTime), std::ssize(peaks_));
    return *std::max_element(peaks_.end() - frames, peaks_.end());
}

float Recorder::loudness(float lastSeconds) const {
    constexpr ptrdiff_t Window = 3; // frames: 50 ms
    const auto frames = std::min<ptrdiff_t>(std::lround(lastSeconds / FrameTime), std::ssize(squares_));
    float loudest = 0;
    for (auto window = squares_.end() - frames; window + Window <= squares_.end(); ++window)
        loudest = std::max(loudest, std::reduce(window, window + Window) / Window);
    return std::sqrt(loudest);
}

} // namespace plombix
