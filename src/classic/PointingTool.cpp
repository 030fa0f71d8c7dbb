/*
 * Turns playParticle, which derived tools set in each frame, into starts and stops of the effects,
 * acting only on a change; disabling counts as a stop.
 */
#include "classic/PointingTool.h"

namespace plombix {

void PointingTool::onLateFrame() {
    runEffects(playParticle);
}

void PointingTool::onDisable() {
    runEffects(false);
}

void PointingTool::runEffects(bool on) {
    if (on == std::exchange(playedOnce, on))
        return;
    if (on) {
        particle->play();
        onWorkBegins();
    } else {
        particle->stop();
        onWorkEnds();
    }
}

} // namespace plombix
