/*
 * Plays Ogg Vorbis files through OpenAL, one stream for each voice. play() decodes the first
 * buffers and queues them, but the sound starts, refills and ends in update(), which must
 * therefore be called steadily. A stopped voice stays in the map for a few updates while its gain
 * glides down, and is then erased.
 */
#include "engine/host/Mixer.h"

#include "engine/Log.h"

#include <AL/al.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <array>

namespace plombix {

namespace {

using Ogg = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

} // namespace

// One playing file: its decoder, its OpenAL source and the four buffers that go round between
// them. It needs the mixer's context current from construction to destruction.
class Mixer::Stream {
public:
    Stream(Ogg ogg, bool loop) : ogg_(std::move(ogg)), loop_(loop) {
        alGenSources(1, &source_);
        alGenBuffers(buffers_.size(), buffers_.data());
        for (const ALuint buffer : buffers_)
            refill(buffer);
    }

    ~Stream() {
        // The source goes first, since OpenAL refuses to delete buffers that are still attached to
        // one.
        alDeleteSources(1, &source_);
        alDeleteBuffers(buffers_.size(), buffers_.data());
    }

    void adjust(float volume, float pitch) {
        // A sound that is fading keeps its gain of nought, or the next change of volume would
        // bring it back.
        if (!fading_)
            alSourcef(source_, AL_GAIN, glm::max(volume, 0.f));
        alSourcef(source_, AL_PITCH, glm::max(pitch, 0.01f));
    }

    // OpenAL glides to a new gain, so a frame at nought ends the sound without a click.
    void fadeOut() {
        alSourcef(source_, AL_GAIN, 0);
        fading_ = true;
    }

    void setPaused(bool paused) {
        paused_ = paused;
        // Resuming only clears the flag; the next update() finds the source not playing and starts
        // it again.
        if (paused)
            alSourcePause(source_);
    }

    // Keeps it fed and playing; false once it is over.
    bool update() {
        constexpr int FadeFrames = 3;
        // Three more updates return true and the fourth false. This comes before the check for a
        // pause, so a stopped voice also ends while suspended.
        if (fading_)
            return ++fadedFrames_ <= FadeFrames;
        if (paused_)
            return true;
        for (int spent = read(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            refill(buffer);
        }
        // Covers the first start, the return from a pause, and a source that ran dry because an
        // update came late.
        if (read(AL_SOURCE_STATE) != AL_PLAYING)
            alSourcePlay(source_);
        // At the end of the file refill() queues nothing, so the queue drains to 0 and the sound
        // is over.
        return read(AL_BUFFERS_QUEUED) > 0;
    }

private:
    int read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void refill(ALuint buffer) {
        // Stereo fits 4096 samples per channel, about 93 ms at 44100 Hz, so four buffers bridge
        // roughly 0.37 s between updates.
        std::array<short, 8192> samples;
        const stb_vorbis_info info = stb_vorbis_get_info(ogg_.get());
        const int channels = glm::min(info.channels, 2);
        const auto decode = [&] {
            return stb_vorbis_get_samples_short_interleaved(ogg_.get(), channels, samples.data(), samples.size());
        };
        int count = decode();
        // At the end a looping sound rewinds and tries once more; a file that still yields nothing
        // leaves the buffer out of the queue.
        if (count == 0 && loop_ && stb_vorbis_seek_start(ogg_.get()))
            count = decode();
        if (count == 0)
            return;
        // The decoder counts samples per channel, hence the factor of channels in the size.
        alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     count * channels * sizeof(short), info.sample_rate);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    Ogg ogg_;
    bool loop_;
    ALuint source_ = 0;
    std::array<ALuint, 4> buffers_{};
    bool paused_ = false;
    bool fading_ = false;
    int fadedFrames_ = 0;
};

std::shared_ptr<Speaker> Mixer::open() {
    if (ALCdevice* device = alcOpenDevice(nullptr))
        return std::make_shared<Mixer>(device, nullptr);
    logInfo("there is no sound device; playing in silence");
    return std::make_shared<Speaker>();
}

Mixer::Mixer(ALCdevice* device, const int* attributes)
    : device_(device), context_(alcCreateContext(device, attributes)) {
    alcMakeContextCurrent(context_);
}

Mixer::~Mixer() {
    // Streams delete their sources and buffers through the current context, so they go before it
    // does; the device can close only once its context is destroyed.
    streams_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::play(Voice voice, const Sound& sound, bool loop) {
    Ogg ogg(stb_vorbis_open_filename(sound.file.c_str(), nullptr, nullptr), stb_vorbis_close);
    if (!ogg)
        return reportDamaged(sound.file);
    // Replaces whatever the voice was playing at once, without a fade. A file that does not open
    // leaves the old sound alone.
    streams_[voice] = std::make_unique<Stream>(std::move(ogg), loop);
}

void Mixer::adjust(Voice voice, float volume, float pitch) {
    if (const auto found = streams_.find(voice); found != streams_.end())
        found->second->adjust(volume, pitch);
}

void Mixer::stop(Voice voice) {
    if (const auto found = streams_.find(voice); found != streams_.end())
        found->second->fadeOut();
}

void Mixer::setSuspended(bool suspended) {
    for (const auto& [voice, stream] : streams_)
        stream->setPaused(suspended);
}

void Mixer::update() {
    std::erase_if(streams_, [](const auto& entry) { return !entry.second->update(); });
}

} // namespace plombix
