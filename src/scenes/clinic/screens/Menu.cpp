// The clinic screen and its settings.
#include "classic/GameManager.h"
#include "scenes/clinic/screens/Fittings.h"
#include "scenes/clinic/screens/Screens.h"
#include "scenes/pieces/Hints.h"

namespace plombix {

namespace {

// Shared by the purse and the reward bar, which keeps the two on one line.
constexpr float TopRow = 490;

using Operation = void (UIHandler::*)();

// Two buttons in one place: the grey one lies on top while the setting is off, and is the one given.
Object& settingSwitch(Object& panel, UIHandler& ui, const std::string& name, const std::string& icon, Vec2 at,
                      Operation turnOff, Operation turnOn) {
    // Each button is named after what it does and wears the icon of the present state. For Music,
    // the green "MusicOff" shows "music_on" and calls MusicOff, while the grey "MusicOn" shows
    // "music_off" and calls MusicOn. The grey one must be added last to cover the green one, so
    // that showing or hiding it alone flips the switch.
    Object& place = panel.add(name, at).setScale(1.2f);
    roundButton(place, name + "Off", Tint::Green, icon + "_on", Vec2(0), action(ui, turnOff));
    label(place, name, {0, -90}, 28);
    return roundButton(place, name + "On", Tint::Grey, icon + "_off", Vec2(0), action(ui, turnOn)).object();
}

} // namespace

void clinicMenu(Object& parent, UIHandler& ui, GameManager& game) {
    Object& menu = parent.add("MenuPanel");
    ui.MenuPanel = menu;
    roundButton(menu, "Home", Tint::Blue, "home", {-322, 362}, withClick(ui, action(ui, &UIHandler::HomeButton)));
    roundButton(menu, "Settings", Tint::Purple, "gear", {322, 362}, action(ui, &UIHandler::SettingsBtn, true));
    // The arrows call the GameManager, not the UIHandler, so the click sound is joined on by
    // withClick.
    roundButton(menu, "PreviousPatient", Tint::Yellow, "left", {-322, -376},
                withClick(ui, action(game, &GameManager::PreviousCharacter)));
    roundButton(menu, "NextPatient", Tint::Yellow, "right", {322, -376},
                withClick(ui, action(game, &GameManager::NextCharacter)));
    roundButton(menu, "Shop", Tint::Orange, "cart", {-296, -530}, action(ui, &UIHandler::StoreBtn))
        .object()
        .setScale(1.15f);
    roundButton(menu, "Patients", Tint::Pink, "face", {296, -530}, action(ui, &UIHandler::OpenCharacterSelect))
        .object()
        .setScale(1.15f);
    // The words start empty; the UIHandler gets the text itself and not the lozenge around it.
    ui.levelText = pill(menu, "", {0, -404}, 270, 42);
    Button& play = wideButton(menu, "TapToStart", Tint::Green, "play", {0, -530}, action(ui, &UIHandler::TapToStart));
    pulse(play.object().setScale(1.15f), 1.07f).setEnabled(true);
}

void purse(Object& parent, UIHandler& ui) {
    // Centred at -262 and 236 wide, the pill reaches from -380 to -144, which leaves the rest of
    // the row to the reward bar.
    ui.coinText = coinPill(parent, {-262, TopRow}, 236);
}

void rewardBar(Object& parent, UIHandler& ui) {
    Image& fill = progressBar(parent, {112, TopRow});
    // The percentage and the gift hang on the frame and come after the fill, so they lie over it
    // and are not cut as the fill grows.
    Object& frame = *fill.object().parent();
    ui.rewardProgressionBarFill = fill;
    ui.rewardBarPercentageText = headline(frame, "", {-14, 1}, 36);
    picture(frame, "clinic/gift", {218, 2}).object().setScale(0.46f).setAngle(-8);
}

void settings(Object& parent, UIHandler& ui) {
    const Vec2 size{700, 780};
    Object& body = popup(parent, "SettingsPanel", size, "Settings");
    // popup() gives the inner panel, but the UIHandler needs the root, which holds the veil as
    // well.
    ui.SettingsPanel = body.parent();
    // The grey button of each pair is what lands in the field ending in OffBtn, so that field
    // being active means the setting is off.
    ui.MusicOffBtn = settingSwitch(body, ui, "Music", "music", {-125, 215}, &UIHandler::MusicOff, &UIHandler::MusicOn);
    ui.SoundOffBtn = settingSwitch(body, ui, "Sound", "sound", {125, 215}, &UIHandler::SoundOff, &UIHandler::SoundOn);
    ui.VibrationOffBtn = settingSwitch(body, ui, "Vibration", "vibration", {-125, -15}, &UIHandler::VibrationOff,
                                       &UIHandler::VibrationOn);
    ui.BellOffBtn = settingSwitch(body, ui, "Reminders", "bell", {125, -15}, &UIHandler::BellOff, &UIHandler::BellOn);
    wideButton(body, "Privacy", Tint::Blue, "shield", {-125, -260}, action(ui, &UIHandler::privacyPolicy), 210);
    wideButton(body, "Exit", Tint::Orange, "exit", {125, -260}, withClick(ui, action(ui, &UIHandler::exitbtn)), 210);
    // The gear on the menu calls the same SettingsBtn with true. The size has to be the panel's
    // own, or the cross leaves its corner.
    closeButton(body, size, action(ui, &UIHandler::SettingsBtn, false));
}

} // namespace plombix
