/*
 * Swaps the carried crown for the fitted one on contact, hides the target's second child and calls
 * in the next tool.
 */
#include "procedures/crown/ToothCrown_Crown.h"

#include "core/SoundController.h"
#include "procedures/crown/ToothCrown_Manager.h"

namespace plombix {

void ToothCrown_Crown::onContactEnter(Collider& other) {
    if (other.object().name != "CrownCollider")
        return;
    other.setEnabled(false);
    other.object().child(0).setActive(true);
    other.object().child(1).setActive(false);
    sound().PlayPuttingTeethBackSound();
    // The crown has no way home and skips ToolOut, so it raises toolNo itself before ToolIn reads
    // it.
    ++ToothCrown_Manager::instance->toolNo;
    ToothCrown_Manager::instance->ToolIn();
    object().setActive(false);
}

} // namespace plombix
