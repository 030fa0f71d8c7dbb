/*
 * Carries the microscope to its target, where contact moves it into place and opens the panel at
 * once. The tool stays there for two seconds before it goes home, and the turn is not passed on
 * from here.
 */
#include "treatment/tongue/MicroscopeTool.h"

namespace plombix {

void MicroscopeTool::ObjectBeginDrag() {
    if (!mayHandle())
        return;
    grab();
    hint->setActive(true);
}

void MicroscopeTool::ObjectPointerUp() {
    if (!mayHandle())
        return;
    putBack(*hint);
    resetWithSideTools();
}

void MicroscopeTool::onContactEnter(Collider& other) {
    if (other.tag() != "MicroscopeCollider")
        return;
    _gameplayMainManager->toolSelected = true;
    object().setParent(*moveableParent);
    hint->setActive(false);
    sound().PlayPuttingTeethBackSound();
    // The target's position is read before the target is destroyed, and is used as a local place
    // under moveableParent, which was set above.
    tween(object()).moveTo(other.object().localPosition, local(1));
    other.object().destroy();
    start(MoveBackE());
}

Routine MicroscopeTool::MoveBackE() {
    panelTongueScreen->setActive(true);
    canMove = false;
    co_await seconds(2);
    straighten();
    putDown();
    co_await seconds(MyConstants::moveBackSpeedMain);
    pulse(false);
}

} // namespace plombix
