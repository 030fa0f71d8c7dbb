/*
 * Swaps a touched marker for the bracket on its tooth, then reports that tooth's position to
 * GameManager as completed. Objects without the "Braces" tag are only logged.
 */
#include "classic/BracesTrigger.h"

#include "classic/AudioManager.h"
#include "classic/GameManager.h"
#include "classic/TeethRef.h"
#include "classic/ToolWork.h"

namespace plombix {

void BracesTrigger::onTriggerEnter(Object& other) {
    if (other.tag != "Braces")
        return logDebug("Collided with ", other.name);
    const TeethRef& tooth = toothAbove(other);
    AudioManager::instance->PlaySFXOneShot(AudioManager::BracketPlaced);
    GameManager::instance->toolParent->get<Animator>().setTrigger("OnChange");
    tooth.braces->setActive(true);
    other.setActive(false);
    GameManager::instance->ToothCompletion(tooth.teethPos);
    vibrate();
}

} // namespace plombix
