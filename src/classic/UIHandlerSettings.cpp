// The pause, the settings popup and its four switches.
#include "classic/AudioManager.h"
#include "classic/GameManager.h"
#include "classic/OpenCloseTween.h"
#include "classic/UIHandler.h"
#include "core/MyConstants.h"
#include "menus/BackButton.h"
#include "services/Device.h"

namespace plombix {

namespace {

// The off face shows exactly when the switch is off, and the setting is kept as 1 or 0.
void setSwitch(std::string_view key, Object& offFace, bool on) {
    offFace.setActive(!on);
    preferences().setInt(key, on ? 1 : 0);
}

} // namespace

void UIHandler::PauseBtn() {
    playClick();
    PausePanel->child("Overlay").setActive(true);
    PausePanel->child("popUp").get<OpenCloseTween>().open();
    // Stops scaled time: fingerAtWork turns false, and routines waiting in scaled seconds stand
    // still until resumebutton.
    setTimeScale(0);
}

// Also runs without a tap, when fadeLevelOut finds the clock stopped at the end of a level.
void UIHandler::resumebutton() {
    playClick();
    setTimeScale(1);
    PausePanel->child("Overlay").setActive(false);
    PausePanel->child("popUp").get<OpenCloseTween>().close();
    logDebug("LevelProgressionHyper ___ Resume ___ Level", GameManager::instance->currentLevel + 1);
}

void UIHandler::togglePopup(Object& panel) {
    // Both parts are toggled, so they must start out alike; otherwise one would open as the other
    // closes.
    panel.child("Overlay").get<OpenCloseTween>().toggle();
    panel.child("popUp").get<OpenCloseTween>().toggle();
}

// The argument has no effect: the same call opens the popup and closes it.
void UIHandler::SettingsBtn(bool /*isvalue*/) {
    playClick();
    togglePopup(*SettingsPanel);
}

void UIHandler::showSwitches() {
    // The default of 1 means that a switch nobody has touched counts as on.
    MusicOffBtn->setActive(preferences().getInt("Music", 1) == 0);
    SoundOffBtn->setActive(preferences().getInt("Sound", 1) == 0);
    VibrationOffBtn->setActive(preferences().getInt("Vibration", 1) == 0);
    BellOffBtn->setActive(preferences().getInt("Notification", 1) == 0);
}

void UIHandler::MusicOn() {
    setSwitch("Music", *MusicOffBtn, true);
    AudioManager::instance->Music(true);
}

void UIHandler::MusicOff() {
    playClick();
    setSwitch("Music", *MusicOffBtn, false);
    AudioManager::instance->Music(false);
}

void UIHandler::SoundOn() {
    setSwitch("Sound", *SoundOffBtn, true);
    playClick(); // only now can it be heard
}

void UIHandler::SoundOff() {
    // The click comes before the setting is stored, or it would already be muted.
    playClick();
    setSwitch("Sound", *SoundOffBtn, false);
}

void UIHandler::VibrationOn() {
    playClick();
    // vibrate reads this key at each call, so the change counts from the next one.
    setSwitch("Vibration", *VibrationOffBtn, true);
}

void UIHandler::VibrationOff() {
    playClick();
    setSwitch("Vibration", *VibrationOffBtn, false);
}

void UIHandler::BellOn() {
    playClick();
    setSwitch("Notification", *BellOffBtn, true);
}

void UIHandler::BellOff() {
    playClick();
    setSwitch("Notification", *BellOffBtn, false);
}

void UIHandler::privacyPolicy() {
    playClick();
    service<Device>().openLink(MyConstants::PRIVACY_URL());
}

void UIHandler::exitbtn() {
    // Passes the tap on to the BackButton script, so that the way out is decided in one place.
    Ref<BackButton>(findScript<BackButton>())->EscapePressed();
}

} // namespace plombix
