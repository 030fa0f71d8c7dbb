/*
 * Handles a tray item's path from hand to cavity: a release flies it home, while docking clears
 * canMove, so that a later release no longer pulls it back.
 */
#include "treatment/cavity/Remedy.h"

#include "core/SoundController.h"

namespace plombix {

void Remedy::onCreate() {
    _boxCollider2D = get<Collider>();
    stationaryParent = object().parent();
    stationartyPos = object().localPosition;
}

void Remedy::takeUp() {
    sound().PlayButtonTapSound();
    followFinger();
    _boxCollider2D->setEnabled(true);
    hint->setActive(true);
    object().setScale(1);
}

void Remedy::ObjectPointerUp() {
    if (!canMove)
        return;
    // The stored position is local to the first parent, so the parent has to be restored before
    // the move.
    object().setParent(*stationaryParent);
    tween(object()).moveTo(stationartyPos, local(0.4f));
    _boxCollider2D->setEnabled(false);
    hint->setActive(false);
}

bool Remedy::docksOn(Collider& other) {
    if (!canMove || other.tag() != "MedicineCollider")
        return false;
    canMove = false;
    hint->setActive(false);
    object().setParent(*moveableParent);
    tween(object()).moveTo(other.object().localPosition, local(0.3f));
    return true;
}

Routine Remedy::sink() {
    co_await seconds(1);
    tween(object()).moveToY(52, local(5));
    // The caller resumes 1.6 s into the 5 s descent, so its own animation plays while the item is
    // still sinking.
    for (const float lean : {20.f, -20.f}) {
        tween(object()).rotateTo(lean, local(1));
        co_await seconds(0.8f);
    }
    tween(object()).rotateTo(0, local(1));
    sound().PlayGermsKillingPuchukSound();
}

} // namespace plombix
