/*
 * Runs the laser: a contact seats it on a yellow spot, ScratchE flashes it, and MoveBackE either
 * frees it for the next spot or sends it away and calls for the second bar.
 */
#include "treatment/dirt/YellowDirtTool.h"

namespace plombix {

void YellowDirtTool::onStart() {
    returningPos = RestingPlace;
    scale = object().localScale;
}

void YellowDirtTool::ObjectPointerDown() {
    _gameplayMainManager->disableSideToolRaycasts();
    takeHits(false);
    if (!mayHandle())
        return;
    lift();
    // Set after lift, so that the scale recorded at the start has the last word.
    object().localScale = scale;
    _gameplayMainManager->ZoomInMouth();
}

void YellowDirtTool::onContactEnter(Collider& other) {
    if (other.tag() != "YellowDirt" || !canMove)
        return;
    clean(other, {-26, -73});
    start(ScratchE());
}

Routine YellowDirtTool::ScratchE() {
    sound().PlayLaserSound();
    // Ten flashes of 0.2 s last 2 s, as long as the fade that clean gives the spot.
    for (int flash = 0; flash < 10; ++flash) {
        imgOfTool->setSprite(sprite1);
        co_await seconds(0.1f);
        imgOfTool->setSprite(sprite2);
        co_await seconds(0.1f);
    }
    sound().StopLaserSound();
    // Each flash ends with the beam on, so it is switched off here.
    imgOfTool->setSprite(sprite1);
    MoveBack();
    sound().PlayDoneEffectSound();
}

Routine YellowDirtTool::MoveBackE() {
    co_await zoomOutAndLeave();
    if (totalDirtCount < Spots) {
        start(resetBoth());
        canMove = true;
    } else {
        co_await seconds(0.4f);
        tween(object()).moveToY(-500, linear(FlightTime));
        _gameplayMainManager->enableSideToolRaycasts(); // no reset could run to its end: its bar is about to go
        nextTool->send("ActivateBar2");
    }
    _gameplayMainManager->toolSelected = false;
}

} // namespace plombix
