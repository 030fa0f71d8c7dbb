/*
 * Runs the grinder's double from its first turn of the rotor to the parting of the block. The
 * return sends it to the tray, stops the rotor through a flag shared with the tool, and starts one
 * timed routine that swaps pictures, drops the waste and brings on the next tools.
 */
#include "procedures/golden/grinderAnimationScript.h"

#include "core/SoundController.h"

namespace plombix {

void grinderAnimationScript::onStart() {
    // Cleared before the rotor starts, as a set flag would end the motion after one round of
    // frames.
    _grinderTool->isRotorStop = false;
    start(IE_RotorMotion());
}

void grinderAnimationScript::GrinderReturn() {
    returnToTray(Home);
    tween(object()).rotateTo(0, linear(0.4f));
    _grinderTool->isRotorStop = true;
    start(IE_InitialToolsOut());
}

Routine grinderAnimationScript::IE_InitialToolsOut() {
    grinderMovable->setActive(false);
    grinderStationary->setActive(true);
    co_await seconds(1);
    _grinderToolOut->setEnabled(true);
    _markerToolOut->setEnabled(true);
    co_await seconds(0.5f);
    goldCutBlock->setActive(true);
    markerLine->setActive(false);
    cutLine->setActive(false);
    nextTooth->setActive(true);
    co_await seconds(0.5f);
    sound().PlayDoneEffectSound();
    tween(goldToothBlock).moveToY(goldCutBlock->localPosition.y - 55, linear(0.4f));
    co_await seconds(2);
    tween(goldToothBlock).moveToY(0, linear(0.4f));
    goldBlock->setEnabled(false);
    // Enabling the tween starts the drop, and the waste is switched off a second later.
    goldCutBlock->get<PositionTween>().setEnabled(true);
    sound().PlayPopupWooshSound();
    co_await seconds(1);
    goldCutBlock->setActive(false);
    co_await seconds(0.5f);
    nextTool->setActive(true);
    nextToolHammer->setActive(true);
}

} // namespace plombix
