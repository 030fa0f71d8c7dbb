/*
 * Spreads the settings buttons in one of two layouts, with or without the rate button, and handles
 * the taps on them. Both layouts go through toggleFan() and so share one open or closed state.
 * Unlike the plain fan, the music button here also acts on the sound that is playing.
 */
#include "menus/settings/SettingButtonsScript2.h"

#include "core/MyConstants.h"
#include "core/SoundController.h"
#include "menus/Transitions.h"

namespace plombix {

void SettingButtonsScript2::settingBtnClick(Ref<Animator> animation) {
    sound().PlayButtonTap_2();
    animation->play();
    // These opening targets are fixed places, whereas the other overload adds offsets to the
    // current ones.
    toggleFan({{homeBtn, {-3, -137}}, {musicBtn, {145, 18}}},
              {{homeBtn, homeAtRest()}, {musicBtn, placeOf(settingBtn)}});
}

void SettingButtonsScript2::settingBtnClick() {
    toggleFan({{homeBtn, placeOf(homeBtn) + Vec2(0, -125)},
               {musicBtn, placeOf(musicBtn) + Vec2(90, -92)},
               {rateBtn, placeOf(rateBtn) + Vec2(123, 0)}},
              {{homeBtn, homeAtRest()}, {musicBtn, placeOf(settingBtn)}, {rateBtn, placeOf(settingBtn)}});
}

void SettingButtonsScript2::HomeButtonClick(const std::string& scene) {
    sound().PlayButtonTap_1();
    scenes().load(scene);
}

void SettingButtonsScript2::MusicBtnClick() {
    sound().PlayButtonTap_1();
    musicIsOn() ? sound().DisableBgMusic() : sound().EnableBgMusic();
    // The face is drawn from the stored setting, so this has to follow the switch.
    showMusicFace();
}

void SettingButtonsScript2::RateButtonClick() {
    tapLink(MyConstants::RATE_URL());
}

} // namespace plombix
