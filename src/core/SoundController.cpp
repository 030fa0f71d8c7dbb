#include "core/SoundController.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"

namespace plombix {

void SoundController::onCreate() {
    if (_instance)
        return object().setActive(false).destroy();
    _instance = this;
    object().keepAcrossScenes();
}

void SoundController::onFrame() {
    if (keys().wentDown(Key::A))
        PlayButtonTapSound();
    if (keys().wentDown(Key::S))
        DisableSFXsound();
    if (keys().wentDown(Key::D))
        EnableSFXsound();
}

// A tool that is at work when its scene ends never gets to stop its own sound.
void SoundController::onSceneEnd() {
    for (AudioSource* source : object().all<AudioSource>())
        if (source->loop && source != _bgMusic.get())
            source->stop();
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
