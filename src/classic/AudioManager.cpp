/*
 * Plays the clinic's effects and music under two stored switches, both on by default. The switches
 * are read whenever a sound is started, but stopping ignores them, so a loop can still be silenced
 * after effects are turned off.
 */
#include "classic/AudioManager.h"

#include "core/SoundController.h"

namespace plombix {

bool AudioManager::effectsOn() {
    return preferences().getInt("Sound", 1) == 1;
}

void AudioManager::onCreate() {
    // An instance that is already set is kept.
    if (!instance)
        instance = this;
}

void AudioManager::onStart() {
    Music(true);
    if (auto* menuSound = findScript<SoundController>())
        menuSound->StopBgMusic();
}

void AudioManager::PlaySFX(int index) {
    if (effectsOn())
        sounds.at(index)->play();
}

void AudioManager::PlaySFXOneShot(int index) {
    if (effectsOn())
        sounds.at(index)->playOnce(sounds.at(index)->clip);
}

void AudioManager::StopSFX(int index) {
    sounds.at(index)->stop();
}

void AudioManager::SoundLerpOn(int index) {
    windPitch(index, 1);
}

void AudioManager::SoundLerpOff(int index) {
    windPitch(index, 0);
}

// In real time, so that a loop also winds down while the game is paused.
void AudioManager::windPitch(int index, float target) {
    float& pitch = sounds.at(index)->pitch;
    // With effects off the pitch stays where it was.
    if (effectsOn())
        pitch = moveToward(pitch, target, 70 * FrameTime);
}

void AudioManager::Music(bool on) {
    if (on && preferences().getInt("Music", 1) == 1)
        music->play();
    else
        music->stop();
}

void AudioManager::SFX(bool on) {
    // Only the volume changes: a source that is playing runs on unheard, and the stored switch is
    // not touched.
    for (const Ref<AudioSource>& source : sounds)
        source->volume = on ? 1 : 0;
}

} // namespace plombix
