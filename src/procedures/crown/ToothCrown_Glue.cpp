/*
 * Docks the glue tool, then times the squeeze, the growing blob and the return in one routine.
 */
#include "procedures/crown/ToothCrown_Glue.h"

#include "core/SoundController.h"

namespace plombix {

void ToothCrown_Glue::beginWork() {
    tween(object()).moveTo({10, 95}, local(0.1f));
    tween(object()).rotateTo(-155, linear(0.2f));
    start(GelAnimation());
}

Routine ToothCrown_Glue::GelAnimation() {
    // Waits just past the 0.2 s turn from beginWork, so the squeeze starts in the docked pose.
    co_await seconds(0.21f);
    squeeze(true);
    sound().PlayCreamSound();
    tween(glue).scaleTo(1, linear(0.4f));
    // As long as the blob takes to grow, so the tube is released when it has its full size.
    co_await seconds(0.4f);
    squeeze(false);
    co_await seconds(0.2f);
    object().send("MoveBack");
}

void ToothCrown_Glue::squeeze(bool pressed) {
    gelPressed->setEnabled(pressed);
    gelUnpressed->setEnabled(!pressed);
}

} // namespace plombix
