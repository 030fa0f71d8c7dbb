/*
 * Lets the finger drag the new tooth and sends it home if it is let go early. Reaching the socket
 * clears canMove, which turns the three pointer methods into no-ops for good.
 */
#include "treatment/carry/TeethAttachBack.h"

#include "core/MyConstants.h"
#include "core/Visit.h"
#include "treatment/GameplayMainManager.h"

namespace plombix {

void TeethAttachBack::onStart() {
    stationartyPos = object().localPosition;
    img = get<Image>();
    _boxCollider2D = get<Collider>();
}

void TeethAttachBack::ObjectBeginDrag() {
    if (!canMove)
        return;
    _boxCollider2D->setEnabled(true);
    ObjectDrag();
}

void TeethAttachBack::ObjectDrag() {
    if (!canMove)
        return;
    tween(object()).stop(Channel::Position); // caught on its way back to the cushion
    object().setPosition(pointer().position());
}

void TeethAttachBack::ObjectPointerUp() {
    if (!canMove)
        return;
    // Off for the way home, so that the tooth cannot attach itself in passing.
    _boxCollider2D->setEnabled(false);
    tween(object()).moveTo(stationartyPos, linear(MyConstants::moveBackSpeedMain));
}

void TeethAttachBack::onContactEnter(Collider& other) {
    if (other.tag() != "TeethAttach")
        return;
    canMove = false;
    _boxCollider2D->setEnabled(false);
    img->setEnabled(false);
    // Only the career ends here; TeethAttach calls NextTool in either case.
    if (inCareer())
        GameplayMainManager::Instance()->GameFinished();
}

} // namespace plombix
