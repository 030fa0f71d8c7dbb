#include "scenes/pieces/Sounds.h"

#include "core/SoundController.h"

namespace plombix {

void soundController(Scene& scene) {
    Object& object = scene.add("SoundController");
    const auto once = [&](const std::string& name) {
        return &object.attach<AudioSource>(soundClip("effects/" + name));
    };
    const auto looped = [&](const std::string& name) { return &object.attach<AudioSource>(soundClip(name), true); };
    auto& sounds = object.attach<SoundController>();
    sounds._bgMusic = looped("music/menu");
    sounds._BPcheckSound = once("bp_check");
    sounds._BtnButtonTap = once("tool_tap");
    sounds._catchingBugs = once("catching_bugs");
    sounds._characterSelection = once("character_selection");
    sounds._doneEffect = once("done");
    sounds._heartbeat = looped("effects/heartbeat");
    sounds._injection = once("injection");
    sounds._laser = looped("effects/laser");
    sounds._medicine = once("medicine");
    sounds._oxygenMask = looped("effects/oxygen_mask");
    sounds._popupWoosh = once("popup_woosh");
    sounds._puttingSkullBack = once("putting_skull_back");
    sounds._puttingTeethBack = once("putting_teeth_back");
    sounds._settingsButtonClicked = once("settings_click");
    sounds._teethCleaning = looped("effects/teeth_cleaning");
    sounds._spray = once("spray");
    sounds._killingGermsPuchuk = once("germ_squash");
    sounds._teethFilling = looped("effects/teeth_filling");
    sounds._teethBrush = looped("effects/teeth_brush");
    sounds._goodJob = once("good_job");
    sounds._cream = once("cream");
    sounds._waterSucking = looped("effects/water_sucking");
    sounds._toolBreakSound = once("tool_break");
    sounds._scratchSound = once("scratch");
    sounds._girlOuch = once("girl_ouch");
    sounds._boyOuch = once("boy_ouch");
    sounds._nuhuh = once("nuhuh");
    sounds.popup_open = once("popup_open");
    sounds.popup_close = once("popup_close");
    sounds._buttonTap_1 = once("button_tap_1");
    sounds._buttonTap_2 = once("button_tap_2");
    sounds._pop = once("pop");
}

} // namespace plombix
