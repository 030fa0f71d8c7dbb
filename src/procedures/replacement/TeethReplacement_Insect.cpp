/*
 * Moves the insect sideways while it rocks, and on a tap shrinks it, advances the sequencer's
 * counter and has ToolEnter called a second later, as the shrinking ends. The flag is cleared by
 * the first tap, so further taps cannot count again.
 */
#include "procedures/replacement/TeethReplacement_Insect.h"

#include "core/SoundController.h"
#include "procedures/replacement/TeethReplacement_Tools_Manager_Script.h"

namespace plombix {

void TeethReplacement_Insect::onFrame() {
    if (keys().wentDown(Key::A))
        Movement();
}

Routine TeethReplacement_Insect::Insect_anim() {
    tween(object()).moveToX(65, linear(60));
    // Leans to -5, then upright, for half a second each, with no end of its own.
    for (bool leaning = true;; leaning = !leaning) {
        tween(object()).rotateTo(leaning ? -5.f : 0.f, linear(0.5f));
        co_await seconds(0.5f);
    }
}

void TeethReplacement_Insect::OnClick() {
    if (!std::exchange(enable, false))
        return;
    object().child(0).setActive(false);
    tween(object()).scaleTo(0, linear(1));
    sound().PlayGermsKillingPuchukSound();
    finishParticle->play();
    replacementSequencer().IncreaseCounter();
    replacementSequencer().callLater("ToolEnter", 1);
}

} // namespace plombix
