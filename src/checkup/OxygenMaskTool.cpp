/*
 * Docks the mask under its target and keeps its particles and sound going for four seconds plus
 * the two-second sparkle, then sends it home with its stationary sprite.
 */
#include "checkup/OxygenMaskTool.h"

#include "core/SoundController.h"

namespace plombix {

void OxygenMaskTool::dock(Object& target) {
    sitOn(target, Docked);
    oxygenParticle->setActive(true);
    start(MoveBackE());
}

Routine OxygenMaskTool::MoveBackE() {
    sound().PlayOxygenMaskSound();
    co_await seconds(4);
    co_await sparkle(2);
    oxygenParticle->setActive(false);
    sound().StopOxygenMaskSound();
    imgOfTool->setSpriteAtNativeSize(spriteOfStationaryTool);
    co_await goHome(Ease::Linear);
    passTheTurn();
}

} // namespace plombix
