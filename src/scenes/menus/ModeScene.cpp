/*
 * Builds the screen with two large cards, one for a visit and one for the clinic, each bound to a
 * method of the ModeSelection script. The script is made first so that the cards can bind to it,
 * and it is given the hidden loading panel at the end.
 */
#include "menus/selection/ModeSelection.h"
#include "scenes/menus/Backdrops.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/SettingsFans.h"
#include "scenes/pieces/Hints.h"

namespace plombix {

namespace {

Object& modeCard(Scene& scene, const std::string& name, const std::string& face, float y, Action onClick) {
    Image& card = namedPicture(scene, name, face, {0, y});
    asButton(card, std::move(onClick));
    // Only a picture: the tap belongs to the whole card, and the pulsing sign just invites it.
    Object& play = picture(card.object(), "ui/button/green/round", {232, -84}).object().setScale(1.1f);
    picture(play, "ui/icon/play", {0, 4});
    pulse(play, 1.08f).setEnabled(true);
    return withTapSounds(card.object());
}

} // namespace

void buildModeSelection(Scene& scene) {
    auto& modes = scene.add("Modes").attach<ModeSelection>();
    bubbleWall(scene);
    Image& logo = picture(scene, "ui/logo", {0, 468});
    // Puts the logo's left edge at PastSpreadingFan. At half scale, half of the shown width is a
    // quarter of the image's: an image 400 wide shows as 200, so its centre goes 100 to the right.
    logo.object().setScale(0.5f).localPosition.x = PastSpreadingFan + logo.size.x * 0.25f;
    modes.mode1Button =
        modeCard(scene, "Visit", "menu/card_visit", 180, action(modes, &ModeSelection::Mode1ButtonMethod));
    modes.mode2Button =
        modeCard(scene, "Clinic", "menu/card_clinic", -256, action(modes, &ModeSelection::Mode2ButtonMethod));
    backButton(scene, "home", [] { scenes().load("MainMenu"); });
    spreadingFan(scene);

    modes.loadingGO = loadingPanel(scene);
    screenFade(scene);
}

} // namespace plombix
