/*
 * Starts voices on the app's speaker and keeps its own countdown for each. A clip and a one-off
 * sound both go through begin, which records the voice before the speaker gets it; animate then
 * counts the voices down, passes on the current volume and pitch, and forgets those that have run
 * out.
 */
#include "engine/AudioSource.h"

#include "engine/App.h"

#include <limits>

namespace plombix {

void AudioSource::play() {
    stopIf([](const Playing& playing) { return playing.isOwnClip; });
    begin(clip, loop, true);
}

void AudioSource::playOnce(const Sound& sound) {
    begin(sound, false, false);
}

void AudioSource::stop() {
    stopIf([](const Playing&) { return true; });
}

void AudioSource::begin(const Sound& sound, bool loops, bool isOwnClip) {
    static Speaker::Voice lastVoice = 0;
    // Tested before anything else, so an empty sound throws even on a source that is switched off.
    if (!sound)
        throw EngineError("'", object().name, "' has no sound to play");
    if (!enabled() || !object().active())
        return;
    const float length = sound.length();
    if (length <= 0) // its file is damaged: silence
        return;
    voices_.push_back({++lastVoice, loops ? std::numeric_limits<float>::infinity() : length, isOwnClip});
    app().speaker().play(lastVoice, sound, loops);
    app().speaker().adjust(lastVoice, volume, pitch);
}

void AudioSource::stopIf(const std::function<bool(const Playing&)>& ends) {
    for (const Playing& playing : voices_)
        if (ends(playing))
            app().speaker().stop(playing.voice);
    std::erase_if(voices_, ends);
}

void AudioSource::animate() {
    for (Playing& playing : voices_) {
        // Pitch speeds up the countdown: at pitch 2 a clip of 2 seconds loses 2/60 a frame and is
        // over after about 60 frames. A loop's infinity stays infinite.
        playing.secondsLeft -= FrameTime * pitch;
        app().speaker().adjust(playing.voice, volume, pitch);
    }
    std::erase_if(voices_, [](const Playing& playing) { return playing.secondsLeft <= 0; });
}

} // namespace plombix
