/*
 * Seats the new tooth on its target at SetPos, switches the target's collider off and tells the
 * sequencer to end the play.
 */
#include "procedures/replacement/TeethReplacement_NormalTeeth.h"

#include "core/SoundController.h"
#include "procedures/replacement/TeethReplacement_Tools_Manager_Script.h"

namespace plombix {

void TeethReplacement_NormalTeeth::workOn(Collider& target) {
    sitOn(target, SetPos);
    target.setEnabled(false);
    sound().PlayPuttingTeethBackSound();
    finishParticle->play();
    replacementSequencer().Gameplay_End();
}

} // namespace plombix
