#include "menus/pause/Pause.h"

#include "menus/pause/Exit.h"

namespace plombix {

void Pause::PauseClicked(Ref<Animator> animation) {
    stopAllRoutines();
    animation->play();
    object().bringToFront();
    Exit::stopExitPopUp = true;
    show(true);
    start(open());
}

void Pause::ResumeClick() {
    unpause();
    start(close());
}

void Pause::Home() {
    unpause();
    scenes().load("SelectionScreen");
}

// The scene may end by itself under the open popup, and the next one must not start stopped.
void Pause::onDestroy() {
    if (Exit::stopExitPopUp)
        unpause();
}

void Pause::unpause() {
    stopAllRoutines(); // a popup that is still opening would stop time after it has gone
    Exit::stopExitPopUp = false;
    setTimeScale(1);
}

Routine Pause::open() {
    co_await seconds(0.1f);
    tween(popup).scaleTo(1, linear(0.2f).inRealTime());
    co_await seconds(0.2f);
    setTimeScale(0);
}

Routine Pause::close() {
    tween(popup).scaleTo(0, linear(0.2f).inRealTime());
    co_await seconds(0.5f);
    show(false);
}

void Pause::show(bool shown) {
    transBG->setActive(shown);
    pausePopupParent->setActive(shown);
}

} // namespace plombix
