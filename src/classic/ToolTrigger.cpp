/*
 * Hands the work over from the pliers in the hand to a tooth's own pliers when they touch an
 * object tagged Change; the holder's turning is switched off before the tool is hidden.
 */
#include "classic/ToolTrigger.h"

#include "classic/AudioManager.h"
#include "classic/GameManager.h"
#include "classic/TeethRef.h"
#include "classic/ToolRotate.h"
#include "classic/ToolWork.h"

namespace plombix {

void ToolTrigger::onTriggerEnter(Object& other) {
    if (other.tag != "Change")
        return logDebug("Collided with ", other.name);
    AudioManager::instance->PlaySFX(AudioManager::PlierGrip);
    GameManager::instance->toolParent->get<ToolRotate>().setEnabled(false);
    GameManager::instance->currentTool->setActive(false);
    // The touched tooth becomes a child of the plier, so it goes where the plier goes.
    other.setParent(toothAbove(other).plier->setActive(true));
    vibrate();
}

} // namespace plombix
