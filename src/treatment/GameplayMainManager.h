#pragma once

#include "core/Singleton.h"

namespace plombix {

class CylinderOxygenTool;
class Fade;
class WaterMouthTool;

// Runs a treatment: hands the turn from tool to tool, keeps the tools of the bar and the side tools out of each other's
// way, and celebrates at the end. The tools themselves say when their work, or the whole treatment, is done.
class GameplayMainManager : public Singleton<GameplayMainManager> {
public:
    Ref<Object> greenOxygen; // may be absent
    std::vector<Ref<Object>> bottomTools;
    int currentSelectedTool = 1; // -1 before the first turn
    Ref<Object> mouthWaterGO;
    Ref<Object> allCharacterParent;
    Ref<Object> bar1, bar2, bar3, barNew;
    Ref<Object> finalDonePopUp, careerModePopup;
    Ref<Object> particle;
    Ref<Object> gumInjuryPopup, bottomToolInjury;
    Ref<ScaleTween> _tweenInjuryPopup;
    Ref<Image> tooth; // the one that a procedure renews
    Sprite newToothSprite;
    Ref<Object> characterParent, bg;

    bool toolSelected = false;    // some tool is at work: the side tools stay put
    bool sideToolCollide = false; // a side tool is at work: the tools of the bar stay put

    GameplayMainManager();

    void NextTool();
    void TeethFilligComplete();
    void GameFinished();
    void UnlockCharacter();
    void SelectedPlayer();
    void DoneButtonMethod();

    void EnableGumInjuryPopup() { showGumInjuryPopup(true); }
    void DisableGumInjuryPopup() { start(DisableGumInjuryPopupE()); }
    void ResetMouthWater() { start(ResetMouthE()); }
    void EnableGreenOxygen() { showGreenOxygen(true); }
    void DisableGreenOxygen() { showGreenOxygen(false); }
    void ChangeToothSprite();

    void ActivateBarNew() { showOnly(barNew); }
    void ActivateBar2() { showOnly(bar2); }
    void ActivateBar3() { showOnly(bar3); }
    void BarNewCompleted() { ActivateBar2(); }

    void ZoomInMouth() { zoomTo(1.2f); }
    void ZoomOutMouth() { zoomTo(1); }

    void disableSideToolRaycasts() { letSideToolsTakeHits(false); }
    void enableSideToolRaycasts() { letSideToolsTakeHits(true); }

private:
    void onStart() override;
    void onFrame() override;

    Routine DisableGumInjuryPopupE();
    Routine ResetMouthE();
    Routine ShowFinalPopup();

    void showGumInjuryPopup(bool shown);
    void showGreenOxygen(bool shown);
    void showOnly(const Ref<Object>& bar);
    void zoomTo(float scale);
    void letSideToolsTakeHits(bool takeHits);

    int i = 1; // the patient of this visit, and then the one last unlocked
    int teethFillingCount = 0;
    Ref<Fade> _fade;
    Ref<CylinderOxygenTool> _cylinderOxygenTool;
    Ref<WaterMouthTool> _waterMouthTool;
};

} // namespace plombix
