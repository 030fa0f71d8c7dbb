/*
 * Tests the looks in order and stops at the first that applies, so earlier looks take precedence;
 * when none applies, the face stays unchanged.
 */
#include "checkup/PatientMood.h"

namespace plombix {

void PatientMood::onLateFrame() {
    for (const Look& look : looks)
        if (look.applies()) {
            eyelids->setEnabled(look.eyelids.has_value());
            if (look.eyelids)
                eyelids->setSprite(*look.eyelids);
            mouth->setSprite(look.mouth);
            return;
        }
}

} // namespace plombix
