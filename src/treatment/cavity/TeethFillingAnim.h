#pragma once

#include "treatment/cavity/TeethHoleRemoveTool.h"

namespace plombix {

// From when it is shown: fills the cavity, clears the inner view away and reports the filling.
class TeethFillingAnim : public Script {
public:
    Ref<Object> popupParent;
    Ref<Object> transparent; // the veil behind the popup
    Ref<Object> parentInnveViewTeeth;
    Ref<Object> trayParent;
    Ref<Object> teethHole;
    Ref<Object> teethHoleRemoveToolGO;

private:
    void onStart() override;
    Routine TeethFillingE();
    Routine clearTray();
    Routine closePopup();

    Ref<GameplayMainManager> _gameplayMainManager;
    Ref<Image> imgOfFillingTeeth;
    Ref<TeethHoleRemoveTool> _teethHoleRemoveTool;
};

} // namespace plombix
