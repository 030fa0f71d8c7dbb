/*
 * Raises the image's shine from 0 to 1, resets it and waits before the next sweep.
 */
#include "core/decor/SliderShineAnim.h"

namespace plombix {

Routine SliderShineAnim::StartSlide() {
    co_await seconds(startWaitTime);
    while (true) {
        while (start <= 1) {
            co_await endOfFrame();
            start += clock().delta * speed;
            // The last step can overshoot 1, hence the clamp.
            get<Image>().shine = glm::clamp(start, 0.f, 1.f);
        }
        get<Image>().shine = start = 0;
        co_await seconds(repeatWaitTime);
    }
}

} // namespace plombix
