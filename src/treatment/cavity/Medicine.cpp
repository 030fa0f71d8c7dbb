/*
 * Runs a dropper that is dragged onto the cavity, sinks, becomes a splash and shrinks its germ
 * away. Each finished run adds one to the capsule's count, which unlocks the capsule's dragging.
 */
#include "treatment/cavity/Medicine.h"

#include "core/SoundController.h"

namespace plombix {

void Medicine::onStart() {
    imgOfMedicine = get<Image>();
    _capsule = capsuleGO->get<Capsule>();
}

void Medicine::ObjectBeginDrag() {
    if (canMove)
        takeUp();
}

void Medicine::ObjectDrag() {
    if (canMove)
        followFinger();
}

void Medicine::onContactEnter(Collider& other) {
    if (!docksOn(other))
        return;
    sound().PlayMedicineSound();
    start(MedicineDropAnimE());
}

Routine Medicine::MedicineDropAnimE() {
    co_await sink();
    imgOfMedicine->setSpriteAtNativeSize(spriteOfPuchuk);
    // The germ's own animation and tweens are stopped first, or they would compete with the
    // scaling below.
    stunGerm();
    tween(object()).scaleTo(6, linear(0.3f));
    co_await seconds(0.2f);
    tween(bacteriaGO).scaleTo(1.5f, linear(0.3f));
    co_await seconds(0.25f);
    tween(bacteriaGO).scaleTo(0.2f, linear(0.9f));
    // The germ goes two thirds of the way through its 0.9 s shrink, before it reaches 0.2.
    co_await seconds(0.6f);
    bacteriaGO->destroy();
    ++_capsule->count;
    co_await seconds(0.3f);
    object().destroy();
}

void Medicine::stunGerm() {
    bacteriaGO->get<Animator>().setEnabled(false);
    bacteriaGO->get<ScaleTween>().setEnabled(false);
    bacteriaGO->get<RotationTween>().setEnabled(false);
    bacteriaGO->setAngle(0);
}

} // namespace plombix
