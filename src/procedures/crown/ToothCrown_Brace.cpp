/*
 * Settles the brace at its target's origin and tells the manager to end the workshop. It sends no
 * MoveBack, so the brace stays and no further tool is called in.
 */
#include "procedures/crown/ToothCrown_Brace.h"

#include "core/SoundController.h"
#include "procedures/crown/ToothCrown_Manager.h"

namespace plombix {

void ToothCrown_Brace::beginWork() {
    tween(object()).moveTo({0, 0}, local(0.1f));
    sound().PlayDoneEffectSound();
    finishParticle->play();
    ToothCrown_Manager::instance->object().send("GameplayEnd");
}

} // namespace plombix
