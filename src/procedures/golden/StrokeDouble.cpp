/*
 * Plays one stroke for each drag that hasCollided allows, first "step1", then "step2". Starting a
 * stroke clears the flag, so further drags do nothing until it is set again.
 */
#include "procedures/golden/StrokeDouble.h"

namespace plombix {

void StrokeDouble::BeginDrag() {
    if (std::exchange(hasCollided, false))
        lineAnim->setTrigger(toText("step", clipNo++));
}

void StrokeDouble::returnToTray(Vec2 at) {
    lineAnim->setEnabled(false);
    object().setParent(*tray);
    tween(object()).moveTo(at, linear(0.4f));
}

} // namespace plombix
