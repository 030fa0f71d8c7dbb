/*
 * Uncovers and counts a cell at the cursor's touch, then disables the cell's collider against a
 * second count.
 */
#include "classic/MaskEnableOnTrigger.h"

namespace plombix {

void MaskEnableOnTrigger::onTriggerEnter(Object& other) {
    if (other.tag != "Cursor")
        return;
    spriteMask->setEnabled(true);
    tweenRotation->setEnabled(true);
    ++gridMaskCounter->count;
    object().get<SphereCollider>().setEnabled(false);
}

} // namespace plombix
