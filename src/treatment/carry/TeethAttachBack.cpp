#include "treatment/carry/TeethAttachBack.h"

#include "core/MyConstants.h"
#include "core/Visit.h"
#include "treatment/GameplayMainManager.h"

namespace plombix {

void TeethAttachBack::ObjectBeginDrag() {
    if (!canMove)
        return;
    get<Collider>().setEnabled(true);
    ObjectDrag();
}

void TeethAttachBack::ObjectDrag() {
    if (canMove)
        object().setPosition(pointer().position());
}

void TeethAttachBack::ObjectPointerUp() {
    if (!canMove)
        return;
    get<Collider>().setEnabled(false);
    tween(object()).moveTo(stationartyPos, linear(MyConstants::moveBackSpeedMain));
}

void TeethAttachBack::onContactEnter(Collider& other) {
    if (other.tag() != "TeethAttach")
        return;
    canMove = false;
    get<Collider>().setEnabled(false);
    get<Image>().setEnabled(false);
    if (inCareer())
        GameplayMainManager::Instance()->GameFinished();
}

} // namespace plombix
