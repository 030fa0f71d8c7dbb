/*
 * Opens the puzzle in one of two ways, by a drag to the tooth or by a tap when currentSelectedTool
 * equals TapTurn. Both end in MoveBackE, which shows the panel, brings the tool home and then
 * calls NextTool.
 */
#include "treatment/puzzle/TeethPuzzleTool.h"

namespace plombix {

void TeethPuzzleTool::ObjectPointerDown() {
    if (_gameplayMainManager->currentSelectedTool != TapTurn || isClicked)
        return;
    // Set before the coroutine starts, so that later taps cannot run MoveBackE again.
    isClicked = true;
    _gameplayMainManager->toolSelected = true;
    start(MoveBackE());
}

void TeethPuzzleTool::ObjectBeginDrag() {
    if (!mayHandle())
        return;
    _gameplayMainManager->disableSideToolRaycasts();
    takeHits(false);
    takeUp();
    hint->setActive(true);
}

void TeethPuzzleTool::ObjectPointerUp() {
    if (mayHandle())
        putBack(*hint);
    resetWithSideTools();
}

void TeethPuzzleTool::onContactEnter(Collider& other) {
    if (other.tag() != "TeethPuzzleCollider")
        return;
    hint->setActive(false);
    // With its target gone, the tool cannot open the puzzle by contact a second time.
    other.object().destroy();
    start(MoveBackE());
}

Routine TeethPuzzleTool::MoveBackE() {
    canMove = false;
    sound().PlayPuttingTeethBackSound();
    teethPuzzlePanel->setActive(true);
    straighten();
    putDown();
    co_await seconds(MyConstants::moveBackSpeedMain);
    pulse(false);
    _gameplayMainManager->NextTool();
}

} // namespace plombix
