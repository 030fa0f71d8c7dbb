/*
 * Polls both lumps; the flag is tested last, so it stays unset until both are inactive and then
 * allows one report.
 */
#include "classic/ShapeProgress.h"

#include "classic/GameManager.h"
#include "classic/TeethRef.h"

namespace plombix {

void ShapeProgress::onFrame() {
    if (!a->active() && !b->active() && !std::exchange(calledOnce, true))
        GameManager::instance->ToothCompletion(toothAbove(object()).teethPos);
}

} // namespace plombix
