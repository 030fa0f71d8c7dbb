/*
 * Shows a spinning rotor while the tool is held, and at the block hands over to the double. The
 * rotor routine is given the picture to drive, so the double can share its frames and its stop
 * flag.
 */
#include "procedures/golden/grinderTool.h"

namespace plombix {

void grinderTool::onTakenUp() {
    stationaryImage->takesHits = movableImage->takesHits = false;
    object().bringToFront();
    showHeld(true);
    start(IE_RotorMotion(movableImage), "IE_RotorMotion");
}

void grinderTool::onPutDown() {
    showHeld(false);
    stop("IE_RotorMotion");
    start(reset(stationaryImage, movableImage));
}

void grinderTool::showHeld(bool held) {
    grinderHint->setActive(held);
    stationaryImage->setEnabled(!held);
    movableImage->setEnabled(held);
}

void grinderTool::onTouch(Collider& other) {
    if (other.tag() != "grinderToolCollider")
        return;
    other.setEnabled(false);
    grinderAnimationGO->setActive(true);
    object().setActive(false);
    grinderHint->setActive(false);
    lock();
    _grinderAnimationScript->hasCollided = true;
}

Routine grinderTool::IE_RotorMotion(Ref<Image> rotor) {
    // The flag is read only after all four frames, so a stop can come up to 0.08 seconds late.
    do {
        for (const Sprite& frame : rotorImages) {
            rotor->setSprite(frame);
            co_await seconds(0.02f);
        }
    } while (!isRotorStop);
}

} // namespace plombix
