/*
 * Lets a place on a tooth accept its tool once and gives it a shared swelling motion.
 */
#include "treatment/braces/ToothTarget.h"

namespace plombix {

bool ToothTarget::takes(Collider& other, std::string_view toolName) {
    if (other.object().name != toolName)
        return false;
    hint->setActive(false);
    // With its collider off, the place cannot take the tool again.
    get<Collider>().setEnabled(false);
    return true;
}

Routine ToothTarget::swellIn(Ref<Object> picture) {
    tween(picture).scaleTo(1.3f, local(0.5f));
    co_await seconds(0.5f);
    tween(picture).scaleTo(1, local(0.2f));
    co_await seconds(0.2f);
}

} // namespace plombix
