/*
 * Lets the first tap on a germ run one timed burst, which reports to the screen manager before the
 * object is destroyed.
 */
#include "treatment/tongue/TongueBacteria.h"

namespace plombix {

void TongueBacteria::ObjectPointerDown() {
    // The exchange hands back the old value, so further taps cannot start a second burst and count
    // the germ twice.
    if (!std::exchange(canDestroy, true))
        start(PuchukAnimE());
}

Routine TongueBacteria::PuchukAnimE() {
    Image& imgOfObject = get<Image>();
    get<Animator>().stop();
    object().setScale(1);
    imgOfObject.setEnabled(true);
    object().child(0).setActive(false);
    co_await seconds(0.3f);
    imgOfObject.setSprite(spriteOfPuchukBacteria);
    tween(object()).scaleTo(3, local(0.5f));
    co_await seconds(0.6f);
    imgOfObject.fadeTo(0, 1);
    _tongueScreenManager->KilledBacteria();
    co_await seconds(1);
    object().destroy();
}

} // namespace plombix
