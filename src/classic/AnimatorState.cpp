/*
 * Forwards static calls to the animator of the most recently created instance, so onCreate() must
 * have run before a trigger is set off.
 */
#include "classic/AnimatorState.h"

namespace plombix {

void AnimatorState::onCreate() {
    instance = this;
    anim = get<Animator>();
}

void AnimatorState::Jhatka() {
    instance->anim->setTrigger("Entered");
    logDebug("Jhatzzzka");
}

void AnimatorState::CompleteTrigger() {
    instance->anim->setTrigger("Complete");
}

void AnimatorState::FailTrigger() {
    instance->anim->setTrigger("Fail");
}

} // namespace plombix
