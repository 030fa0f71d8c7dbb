/*
 * Drops the home and music buttons below the settings button and stores the music switch, leaving
 * the slides themselves to toggleFan().
 */
#include "menus/settings/SettingButtonsScript.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/SoundController.h"

namespace plombix {

void SettingButtonsScript::settingBtnClick() {
    // The opening targets are offsets from where the buttons are now, so they count on the buttons
    // being back at rest. Music stays last in both lists because it ends last.
    toggleFan({{homeBtn, placeOf(homeBtn) + Vec2(0, -107)}, {musicBtn, placeOf(musicBtn) + Vec2(0, -212), 0.2f}},
              {{homeBtn, placeOf(settingBtn), 0.2f}, {musicBtn, placeOf(settingBtn), 0.4f}});
}

void SettingButtonsScript::HomeButtonClick(const std::string& scene) {
    sound().PlayButtonTapSound();
    scenes().load(scene);
}

void SettingButtonsScript::MusicBtnClick() {
    MyUtils::SetBool(MyConstants::KEY_SOUND, !musicIsOn());
    showMusicFace();
}

} // namespace plombix
