/*
 * Runs the scraper: contact seats it on a green spot and counts that spot, ScratchE strokes it,
 * and MoveBackE frees the tool for another or, after the third, drops it away and arms the next.
 */
#include "treatment/dirt/GreenDirtTool.h"

namespace plombix {

void GreenDirtTool::ObjectPointerDown() {
    takeHits(false);
    if (!mayHandle())
        return;
    _gameplayMainManager->disableSideToolRaycasts();
    lift();
    followFinger();
    _gameplayMainManager->ZoomInMouth();
}

void GreenDirtTool::onContactEnter(Collider& other) {
    if (other.tag() != "GreenDirt" || !canMove)
        return;
    clean(other, {0, -180});
    start(ScratchE());
}

Routine GreenDirtTool::ScratchE() {
    sound().PlayScratchSound();
    // The tool was seated at y -180, so each stroke to -190 and back ends where it began.
    co_await stroke(-190, -180);
    MoveBack();
    sound().PlayDoneEffectSound();
}

Routine GreenDirtTool::MoveBackE() {
    co_await zoomOutAndLeave();
    if (totalDirtCount < Spots) {
        canMove = true;
    } else {
        tween(object()).moveToY(-450, linear(FlightTime));
        nextTool1->send("EnableTween");
    }
    _gameplayMainManager->toolSelected = false;
}

} // namespace plombix
