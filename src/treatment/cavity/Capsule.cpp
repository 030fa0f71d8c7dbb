/*
 * Lets a capsule be dragged into the cavity, where it sinks, switches on the filling picture,
 * swells and shrinks away.
 */
#include "treatment/cavity/Capsule.h"

#include "core/SoundController.h"

namespace plombix {

void Capsule::onStart() {
    sound().PlayPopupWooshSound(); // it starts as its inner view opens
}

void Capsule::ObjectBeginDrag() {
    // Each medicine adds one to count when its germ is destroyed, so the first germ leaves it at 1
    // and dragging still does nothing.
    if (mayHandle())
        takeUp();
}

void Capsule::ObjectDrag() {
    if (mayHandle())
        followFinger();
}

void Capsule::onContactEnter(Collider& other) {
    if (!docksOn(other))
        return;
    sound().PlayPuttingTeethBackSound();
    start(MedicineDropAnimE());
}

Routine Capsule::MedicineDropAnimE() {
    co_await sink();
    teethFillingAnimGO->setActive(true);
    co_await seconds(1);
    tween(object()).scaleTo(1.3f, linear(0.3f));
    co_await seconds(0.25f);
    tween(object()).scaleTo(0, linear(0.6f));
    co_await seconds(1);
    object().destroy();
}

} // namespace plombix
