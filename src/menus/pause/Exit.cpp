#include "menus/pause/Exit.h"

namespace plombix {

void Exit::ExitClicked() {
    stopAllRoutines();
    cancelAllCalls();
    object().bringToFront();
    exitPopupParent->setActive(true);
    tween(popup).scaleTo(1, linear(0.2f).inRealTime());
    start(stopTime());
}

void Exit::NoClick() {
    stopAllRoutines();
    tween(popup).scaleTo(0, linear(0.2f).inRealTime());
    if (stopExitPopUp)
        return start(wait5sec());
    setTimeScale(1);
    callLater("ExitPopupCloseDelay", 0.21f);
}

Routine Exit::stopTime() {
    co_await nextFrame();
    setTimeScale(0);
}

// In real time, because the game stays stopped under the pause popup.
Routine Exit::wait5sec() {
    co_await realSeconds(0.5f);
    ExitPopupCloseDelay();
}

} // namespace plombix
