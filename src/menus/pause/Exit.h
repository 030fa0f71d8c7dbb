#pragma once

#include "engine/Engine.h"

namespace plombix {

// A scene's own "do you want to leave?" popup.
class Exit : public Script {
public:
    static inline PerRun<bool> stopExitPopUp{false}; // a pause popup is open

    Ref<Object> exitPopupParent;
    Ref<Object> popup;
    Ref<Object> exitButtonGO;
    bool isMainMenu = false;

    Exit() { answers("ExitPopupCloseDelay", &Exit::ExitPopupCloseDelay); }

    void ExitClicked();
    void YesClick() { app().quit(); }
    void NoClick();
    void ExitPopupCloseDelay() { exitPopupParent->setActive(false); }

private:
    void onStart() override { exitButtonGO->setActive(isMainMenu); }

    Routine stopTime();
    Routine wait5sec();
};

} // namespace plombix
