/*
 * Reports a tooth as finished, once, to GameManager and then to the event's listeners.
 */
#include "classic/GridMaskCounter.h"

#include "classic/GameManager.h"

namespace plombix {

void GridMaskCounter::onFrame() {
    // Of 18 * 18 = 324 cells, 163 are enough. The flag is touched only past that point and keeps
    // later frames from reporting again.
    if (2 * count > CellsAcross * CellsAcross && !std::exchange(calledOnce, true)) {
        GameManager::instance->ToothCompletion(GridRef);
        onTeethComplete.raise(GridRef);
    }
}

} // namespace plombix
