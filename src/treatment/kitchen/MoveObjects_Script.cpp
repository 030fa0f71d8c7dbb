/*
 * Drags a vegetable itself or the honey pot's first child, and puts it back on release. Nothing
 * follows the finger while the bowl is pouring, and once the bowl has cleared the tag, Drag and
 * EndDrag leave the ingredient to the bowl.
 */
#include "treatment/kitchen/MoveObjects_Script.h"

namespace plombix {

void MoveObjects_Script::onStart() {
    _BC = bowl->get<BowlCollider>();
    parentObj = object().parent();
}

void MoveObjects_Script::BeginDrag() {
    if (!MovingObj || _BC->animation_on)
        return;
    begin = true;
    object().parent()->bringToFront();
    // Without the honeyCollided test, touching the used pot would show its stick again, and
    // EndDrag would return too early to hide it.
    if (isHoneyPot() && !BowlCollider::honeyCollided) {
        honey_stick = object().child(0);
        honey_stick->get<Image>().setEnabled(true);
    }
}

void MoveObjects_Script::Drag() {
    if (begin && !poured() && !_BC->animation_on)
        (isHoneyPot() ? *honey_stick : object()).setPosition(pointer().position());
}

void MoveObjects_Script::EndDrag() {
    if (poured())
        return;
    begin = false;
    if (!isHoneyPot()) {
        object().setLocalPosition(returnPosition);
    } else if (honey_stick) { // absent when the pot was only ever touched during a pouring
        honey_stick->setLocalPosition(Vec2(0));
        honey_stick->get<Image>().setEnabled(false);
    }
}

} // namespace plombix
