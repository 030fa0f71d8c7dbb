/*
 * Shrinks a germ while the laser stays on it, with a flickering beam and a running sound that
 * start on entry and stop on exit. A germ that has shrunk away adds itself to the sequencer's
 * count, which TeethReplacement_Laser1 watches.
 */
#include "procedures/replacement/TeethReplacement_Laser.h"

#include "core/MyConstants.h"
#include "core/SoundController.h"
#include "procedures/replacement/TeethReplacement_Tools_Manager_Script.h"

namespace plombix {

namespace {

bool isLaser(const Collider& other) {
    return other.object().name == "Laser";
}

} // namespace

void TeethReplacement_Laser::onContactEnter(Collider& other) {
    if (!isLaser(other) || scale <= 0)
        return;
    start(LaserAnim(), "LaserAnim");
    sound().PlayLaserSound();
}

void TeethReplacement_Laser::onContactStay(Collider& other) {
    if (!isLaser(other))
        return;
    // The size is kept between contacts, so a germ left half shrunk goes on from there; full size
    // takes about a hundred calls.
    germ->setScale(scale -= 0.01f);
    if (scale <= MyConstants::faintestSeen)
        vanish();
}

void TeethReplacement_Laser::onContactExit(Collider& other) {
    if (isLaser(other))
        steadyBeam();
}

void TeethReplacement_Laser::onDisable() {
    if (SoundController::_instance)
        sound().StopLaserSound();
}

void TeethReplacement_Laser::vanish() {
    steadyBeam();
    // With the collider off, the germ is not counted twice.
    get<Collider>().setEnabled(false);
    ++replacementSequencer().germs;
    object().child(1).get<Image>().setEnabled(false);
    germ->setScale(0);
    sound().PlayGermsKillingPuchukSound();
    finishParticle->play();
}

void TeethReplacement_Laser::steadyBeam() {
    // The flicker may be stopped in its dark half, so the beam is switched on here.
    beam->setEnabled(true);
    stopAllRoutines();
    sound().StopLaserSound();
}

Routine TeethReplacement_Laser::LaserAnim() {
    for (bool lit = false;; lit = !lit) {
        beam->setEnabled(lit);
        co_await seconds(0.08f);
    }
}

} // namespace plombix
