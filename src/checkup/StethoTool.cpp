/*
 * Docks the cuff and then waits for presses rather than for a timer. A press squeezes the cuff on
 * pointer down and counts on release, and the sixth release starts the way home.
 */
#include "checkup/StethoTool.h"

#include "core/SoundController.h"

namespace plombix {

void StethoTool::dock(Object& target) {
    sitOn(target, Docked);
    stethoMachine->setActive(true);
    tween(object()).rotateTo(0, local(0.1f));
    transImg->setParent(*transImgparent);
    transImg->setLocalPosition(TransImgPlace).setAngle(-5.6f);
    sound().PlayPuttingTeethBackSound();
    isCollided = true;
}

void StethoTool::ObjectPointerDown() {
    if (!wantsPresses())
        return;
    showMovingLook(true);
    sound().PlayBP_CheckSound();
    showSqueezed(true);
}

// Lifting the finger that brought the cuff here is no press: nothing has been squeezed yet.
void StethoTool::pointerup() {
    constexpr int PressesNeeded = 6;
    if (!wantsPresses() || !canPress || !isSqueezed())
        return;
    showSqueezed(false);
    // Blocks further counting until EnablePress runs 0.4 s later, when the 45 degree turn is over,
    // so turns do not overlap. Six presses add up to 270 degrees.
    canPress = false;
    tween(niddleOfStethoMachine).rotateBy(-45, local(0.4f));
    callLater("EnablePress", 0.4f);
    if (++pressCount == PressesNeeded) {
        // Makes wantsPresses() false, so no later press can start MoveBackE() a second time.
        toolProcessed = true;
        start(MoveBackE());
    }
}

void StethoTool::showSqueezed(bool squeezed) {
    movingTool->get<Image>().setEnabled(!squeezed);
    movingTool->child(0).setActive(squeezed);
}

Routine StethoTool::MoveBackE() {
    co_await sparkle(3);
    showMovingLook(false);
    co_await goHome(Ease::OutExpo);
    tween(stethoMachine).moveToX(MachineParkedX, local(1));
    passTheTurn();
}

} // namespace plombix
