/*
 * Sets the pressed tube on the wound, grows the medicine to full scale, fades it out and sends the
 * tool home a second after the closing particles start.
 */
#include "procedures/replacement/TeethReplacement_Tube.h"

#include "core/SoundController.h"

namespace plombix {

void TeethReplacement_Tube::workOn(Collider& target) {
    heldPicture().setSprite(PressedSprite);
    sitOn(target, SetPos);
    // With its collider off, the wound cannot be hit a second time.
    target.setEnabled(false);
    target.object().get<Image>().setEnabled(false);
    sound().PlayMedicineSound();
    start(TubeAnim());
}

Routine TeethReplacement_Tube::TubeAnim() {
    co_await seconds(0.5f);
    tween(med).scaleTo(1, linear(0.5f));
    // Half of this second is the growth; for the other half the medicine lies still.
    co_await seconds(1);
    med->get<Image>().fadeTo(0, 0.5f);
    co_await seconds(0.5f);
    showRestingSprite();
    finishParticle->play();
    drag().callLater("MoveBack", 1);
}

} // namespace plombix
