/*
 * Gives the scenes one call for each sound, reached through sound(). Effects mostly pass through
 * playEffect, which reads the stored switch at every call, while the music has a switch of its
 * own. The controller outlives its scene, so loops left running need care from outside their
 * tools: they are muted while game time stands still and stopped when a scene ends.
 */
#pragma once

#include "engine/Engine.h"

namespace plombix {

// The music and the effects of the 2D game. The first one made lasts for the whole run.
class SoundController : public Script {
public:
    // Set in onCreate by the first controller; a later one finds it taken and destroys its own
    // object.
    static inline Ref<SoundController> _instance;

    // A source must be assigned before its Play or Stop is called, as neither checks. Its loop
    // flag decides whether it is treated as a tool's sound; _bgMusic is exempt, so music plays on
    // through a pause.
    Ref<AudioSource> _bgMusic, _BPcheckSound, _BtnButtonTap, _catchingBugs, _characterSelection, _doneEffect,
        _heartbeat, _injection, _laser, _medicine, _oxygenMask, _popupWoosh, _puttingSkullBack, _puttingTeethBack,
        _settingsButtonClicked, _teethCleaning, _spray, _killingGermsPuchuk, _teethFilling, _teethBrush, _goodJob,
        _cream, _waterSucking, _toolBreakSound, _scratchSound, _girlOuch, _boyOuch, _nuhuh, popup_open, popup_close,
        _buttonTap_1, _buttonTap_2, _pop;

    // Does nothing while the music is switched off in the preferences.
    void PlayBgMusic();
    // Leaves the preference alone, so PlayBgMusic can start the music again; DisableBgMusic also
    // stores the choice.
    void StopBgMusic() { _bgMusic->stop(); }
    void EnableBgMusic();
    void DisableBgMusic();
    void EnableSFXsound();
    // Only stores the choice: a loop that is already sounding goes on until its own Stop.
    void DisableSFXsound();

    // These three sound even with the effects switched off.
    void PlayButtonTap_1() { _buttonTap_1->play(); }
    void PlayButtonTap_2() { _buttonTap_2->play(); }
    void PlayPop() { _pop->play(); }

    void PlayButtonTapSound() { playEffect(*_BtnButtonTap); }
    void PlayBP_CheckSound() { playEffect(*_BPcheckSound); }
    void PlayCatchingBugsSound() { playEffect(*_catchingBugs); }
    void PlayCharacterSelectionSound() { playEffect(*_characterSelection); }
    void PlayDoneEffectSound() { playEffect(*_doneEffect); }
    void PlayInjectionSound() { playEffect(*_injection); }
    void PlayMedicineSound() { playEffect(*_medicine); }
    void PlayPopupWooshSound() { playEffect(*_popupWoosh); }
    void PlayPuttingSkullBackSound() { playEffect(*_puttingSkullBack); }
    void PlayPuttingTeethBackSound() { playEffect(*_puttingTeethBack); }
    void PlaySettingButtonClickedSound() { playEffect(*_settingsButtonClicked); }
    void PlaySpraySound() { playEffect(*_spray); }
    void PlayGoodJobSound() { playEffect(*_goodJob); }
    void PlayCreamSound() { playEffect(*_cream); }
    void PlayGermsKillingPuchukSound() { playEffect(*_killingGermsPuchuk); }
    void PlayToolBreakSound() { playEffect(*_toolBreakSound); }
    void PlayScratchSound() { playEffect(*_scratchSound); }
    void PlayGirlOuch() { playEffect(*_girlOuch); }
    void PlayBoyOuch() { playEffect(*_boyOuch); }
    void PlayNuhuh() { playEffect(*_nuhuh); }
    void PlayPopupOpen() { playEffect(*popup_open); }
    void PlayPopupClose() { playEffect(*popup_close); }

    // These go on until they are stopped.
    void PlayHeartbeatSound() { playEffect(*_heartbeat); }
    // The stops do not ask the preference, so a loop begun before the effects were switched off
    // can still be ended.
    void StopHeartbeatSound() { _heartbeat->stop(); }
    void PlayLaserSound() { playEffect(*_laser); }
    void StopLaserSound() { _laser->stop(); }
    void PlayOxygenMaskSound() { playEffect(*_oxygenMask); }
    void StopOxygenMaskSound() { _oxygenMask->stop(); }
    void PlayTeethCleaningSound() { playEffect(*_teethCleaning); }
    void StopTeethCleaningSound() { _teethCleaning->stop(); }
    void PlayTeethFillingSound() { playEffect(*_teethFilling); }
    void StopTeethFillingSound() { _teethFilling->stop(); }
    void PlayTeethBrushSound() { playEffect(*_teethBrush); }
    void StopTeethBrushSound() { _teethBrush->stop(); }
    void PlayWaterSuckingSound() { playEffect(*_waterSucking); }
    void StopWaterSuckingSound() { _waterSucking->stop(); }

private:
    void onCreate() override;
    void onFrame() override;
    void onSceneEnd() override;
    // Refuses the sound while effects are off and does not keep it for later: a refused loop stays
    // silent until its next Play, even if effects come back meanwhile.
    static void playEffect(AudioSource& source);
};

// Usable only once the first controller's onCreate has run, since the reference is not checked
// here.
inline SoundController& sound() {
    return *SoundController::_instance;
}

} // namespace plombix
