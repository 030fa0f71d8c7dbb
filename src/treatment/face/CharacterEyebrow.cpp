/*
 * Switches the brows from the keyboard: N for normal, P for pain.
 */
#include "treatment/face/CharacterEyebrow.h"

namespace plombix {

void CharacterEyebrow::onFrame() {
    if (keys().wentDown(Key::N))
        NormalExpression();
    if (keys().wentDown(Key::P))
        PainExpression();
}

} // namespace plombix
