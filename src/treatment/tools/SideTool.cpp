/*
 * Guards drag and release of the side tools and sets the shared flags that keep tools from
 * overlapping.
 */
#include "treatment/tools/SideTool.h"

namespace plombix {

void SideTool::ObjectDrag() {
    if (mayTakeUp())
        followFinger();
}

void SideTool::release(Vec2 pivot) {
    // While it works `canMove` is false, so lifting the finger leaves it at the patient.
    if (canMove)
        putDown(pivot);
    start(reset());
}

void SideTool::setWorking(bool working) {
    canMove = !working;
    _gameplayMainManager->toolSelected = working;
    _gameplayMainManager->sideToolCollide = working;
}

} // namespace plombix
