/*
 * Beats an icon twice between its two scales, timed in real rather than game time, and opens the
 * cross-promotion link.
 */
#include "menus/title/CrossPromoScript.h"

#include "core/MyConstants.h"
#include "menus/Transitions.h"
#include "services/Device.h"

namespace plombix {

void CrossPromoScript::AnimateIcon() {
    beatTwice(object(), defaultScale, enlargedScale, local(0.15f, anim).inRealTime());
}

void CrossPromoScript::GoToLink() {
    service<Device>().openLink(outsideLink("crossPromotion"));
}

} // namespace plombix
