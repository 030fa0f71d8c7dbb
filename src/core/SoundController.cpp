#include "core/SoundController.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"

namespace plombix {

namespace {

// The sounds that go on until their tool stops them.
std::vector<AudioSource*> toolLoops(const SoundController& sounds) {
    std::vector<AudioSource*> sources = sounds.object().all<AudioSource>();
    std::erase_if(sources, [&](const AudioSource* source) { return !source->loop || source == sounds._bgMusic.get(); });
    return sources;
}

} // namespace

void SoundController::onCreate() {
    if (_instance)
        return object().setActive(false).destroy();
    _instance = this;
    object().keepAcrossScenes();
}

void SoundController::onFrame() {
    for (AudioSource* loop : toolLoops(*this))
        loop->volume = clock().scale > 0 ? 1 : 0; // a drill that stands still in a pause must not drone on
    if (keys().wentDown(Key::A))
        PlayButtonTapSound();
    if (keys().wentDown(Key::S))
        DisableSFXsound();
    if (keys().wentDown(Key::D))
        EnableSFXsound();
}

// A tool that is at work when its scene ends never gets to stop its own sound.
void SoundController::onSceneEnd() {
    for (AudioSource* loop : toolLoops(*this))
        loop->stop();
}

void SoundController::PlayBgMusic() {
    if (MyUtils::GetBool(MyConstants::KEY_SOUND))
        _bgMusic->play();
}

void SoundController::EnableBgMusic() {
    MyUtils::SetBool(MyConstants::KEY_SOUND, true);
    PlayBgMusic();
}

void SoundController::DisableBgMusic() {
    StopBgMusic();
    MyUtils::SetBool(MyConstants::KEY_SOUND, false);
}

void SoundController::EnableSFXsound() {
    MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
}

void SoundController::DisableSFXsound() {
    MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, false);
}

void SoundController::playEffect(AudioSource& source) {
    if (MyUtils::GetBool(MyConstants::SFX_KEY_SOUND))
        source.play();
}

} // namespace plombix
