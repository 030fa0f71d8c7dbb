/*
 * Turns the wheel at a decaying speed and adds to that speed while the pointer is held and moving
 * sideways.
 */
#include "core/decor/SpinnerController.h"

namespace plombix {

void SpinnerController::onFrame() {
    constexpr float SamplePeriod = 0.3f;
    // Loses 1% a frame, 100 becoming 99, and stops dead at 30 or below.
    speed = speed > 30 ? speed * 0.99f : 0;
    spinnerGO->rotate({0, 0, speed * clock().delta});
    if (pointer().wentDown()) {
        down = pointer().position();
        time = clock().now + SamplePeriod;
    }
    if (pointer().held() && clock().now > time) {
        time += SamplePeriod;
        up = pointer().position();
        SwipeDetect();
    }
}

void SpinnerController::SwipeDetect() {
    speed += glm::abs(up.x - down.x);
    // The next sample then measures only new movement.
    down = pointer().position();
}

} // namespace plombix
