/*
 * Builds the flat layer over the clinic around one UIHandler, which holds the state that the
 * screen builders share. The handler first gets the world's objects and the sounds, and is then
 * passed to each builder in turn. The world must be built before this runs, level data included,
 * because the game and its level manager are dereferenced here.
 */
#include "scenes/clinic/ClinicScreens.h"

#include "classic/AudioManager.h"
#include "classic/GameManager.h"
#include "scenes/clinic/screens/Screens.h"

namespace plombix {

namespace {

void clinicSounds(Scene& scene, UIHandler& ui) {
    Object& object = scene.add("AudioManager");
    const auto once = [&](const std::string& name) { return &object.attach<AudioSource>(soundClip("clinic/" + name)); };
    // Unlike once, this puts no folder before the name, so callers pass the whole path.
    const auto looped = [&](const std::string& name) { return &object.attach<AudioSource>(soundClip(name), true); };
    auto& audio = object.attach<AudioManager>();
    audio.music = looped("music/clinic");
    // Set before the list below, which takes this same source as its fifth entry.
    ui.click = once("click");
    ui.failedclip = {soundClip("clinic/level_failed"), soundClip("clinic/try_again")};
    // Entries carry no names, so each sound is known by its place; inserting one shifts all that
    // follow.
    audio.sounds = {
        looped("clinic/scraper_motor"),
        looped("clinic/scraper_water"),
        once("plier_grip"),
        once("tool_change"),
        ui.click,
        once("pull_creak"),
        once("pull_stretch"),
        once("scrape_hit"),
        looped("clinic/fill"),
        looped("clinic/paint"),
        once("bracket"),
        looped("clinic/shape"),
        once("level_end"),
        once("level_complete"),
        once("level_failed"),
        once("tooth_done"),
        once("coins"),
    };
}

} // namespace

void buildClinicScreens(Scene& scene, const ClinicWorld& world) {
    GameManager& game = *world.game;
    auto& ui = scene.add("UIHandler").attach<UIHandler>();
    ui.clinic = world.clinic;
    ui.ClinicRender = world.clinicRender;
    ui.chairopen = world.chairs;
    ui.studioReward = world.decorations;
    clinicSounds(scene, ui);

    // From back to front.
    Object& main = scene.add("MainScreenPanel");
    ui.MainScreenPanel = main;
    clinicMenu(main, ui, game);
    rewardBar(main, ui);
    completeScreen(main, ui, *game.levelManager);
    failedScreen(main, ui);
    patientPanel(main, ui, game);
    shop(main, ui, game);
    purse(main, ui);
    settings(main, ui);
    studioPanel(main, ui);
    hud(scene, ui);
    pausePopup(scene, ui);
    curtains(scene, ui);
}

} // namespace plombix
