/*
 * Docks the laser, sweeps it along the line for 1.1 s while the beam blinks, and then removes the
 * top of the tooth. LaserAnimation_E sets the timing, and the blinking runs beside it as repeated
 * short routines.
 */
#include "procedures/crown/ToothCrown_Laser.h"

#include "core/SoundController.h"

namespace plombix {

ToothCrown_Laser::ToothCrown_Laser() : CrownTool("LaserCollider") {
    answers("LaserBeamAnimation", &ToothCrown_Laser::LaserBeamAnimation);
}

void ToothCrown_Laser::beginWork() {
    tween(object()).moveTo(Docked, local(0.2f));
    tween(object()).rotateTo(DockedAngle, linear(0.2f));
    start(LaserAnimation_E());
}

Routine ToothCrown_Laser::LaserAnimation_E() {
    callEvery("LaserBeamAnimation", 0.1f, 0.2f);
    co_await seconds(0.2f);
    sound().PlayLaserSound();
    get<Animator>().setEnabled(true);
    co_await seconds(1.1f);
    cancelAllCalls();
    sound().StopLaserSound();
    get<Animator>().setEnabled(false);
    co_await seconds(0.1f);
    // The laser starts home first, while this routine goes on to clear away the line and the top
    // of the tooth.
    object().send("MoveBack");
    markerLine->fadeTo(0, 0.5f);
    tween(toothTop).moveToY(340, linear(0.3f));
    // Covers the 0.3 s lift and the 0.5 s fade, so the top flies off sideways only after both.
    co_await seconds(0.5f);
    sound().PlayPopupWooshSound();
    tween(toothTop).moveToX(-800, linear(0.3f));
}

// One blink: the beam goes out after 0.1 s and is back after 0.2 s, so each ends with the beam
// shown.
Routine ToothCrown_Laser::LaserBeamAnimation_E() {
    co_await seconds(0.1f);
    showBeam(false);
    co_await seconds(0.1f);
    showBeam(true);
}

void ToothCrown_Laser::showBeam(bool shown) {
    laser_WithBeam->setEnabled(shown);
    laser_WithoutBeam->setEnabled(!shown);
}

} // namespace plombix
