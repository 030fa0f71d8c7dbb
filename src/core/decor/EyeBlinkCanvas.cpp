/*
 * Runs an endless routine that flashes the closed-eye image, after a half-closed one if there is
 * any, and then pauses for one or two seconds.
 */
#include "core/decor/EyeBlinkCanvas.h"

namespace plombix {

void EyeBlinkCanvas::onStart() {
    imgOfEyeBlink = get<Image>();
    start(blink());
    isFirstTimeRunningScript = false;
}

void EyeBlinkCanvas::onEnable() {
    // Before onStart has run, imgOfEyeBlink is not set, and onStart starts the routine itself.
    if (!isFirstTimeRunningScript)
        start(blink());
}

Routine EyeBlinkCanvas::blink() {
    while (true) {
        const int ran = randomInt(1, 3);
        co_await seconds(0.1f);
        if (hasHalfEyeImg) {
            halfclose->setEnabled(true);
            co_await seconds(0.1f);
        }
        if (halfclose)
            halfclose->setEnabled(false);
        imgOfEyeBlink->setEnabled(true);
        co_await seconds(0.1f);
        imgOfEyeBlink->setEnabled(false);
        co_await seconds(0.1f);
        co_await seconds(ran);
    }
}

} // namespace plombix
