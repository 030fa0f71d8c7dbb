/*
 * Takes the mask from the drag to the nose, plays the breath there in one routine and sends it
 * back to the tray.
 */
#include "treatment/tools/CylinderOxygenTool.h"

namespace plombix {

void CylinderOxygenTool::ObjectBeginDrag() {
    if (!mayTakeUp())
        return;
    // `release` turns the hits on again through `reset`, 0.7 s after the finger lifts.
    takeHits(false);
    sound().PlayButtonTapSound();
    takeUp({0.5f, 0.8f});
}

void CylinderOxygenTool::onContactEnter(Collider& other) {
    // `canMove` stays false from this contact until the routine ends, so a second contact cannot
    // start another breath.
    if (!canMove || other.tag() != "OxygenCylinderCollider")
        return;
    setWorking(true);
    object().setParent(*moveableParent);
    tween(object()).moveTo(other.object().localPosition + Vec3(3, 21, 0), local(0.5f));
    start(MoveBackE());
}

Routine CylinderOxygenTool::MoveBackE() {
    co_await pop(object());
    sound().PlayOxygenMaskSound();
    co_await showFor(oxygenParticles, 7);
    co_await showFor(finishParticle, 3);
    sound().StopOxygenMaskSound();

    straighten();
    putDown();
    co_await seconds(1);
    sound().PlayDoneEffectSound();
    // The other tools stay locked through the second that the mask has for its way home.
    setWorking(false);
}

} // namespace plombix
