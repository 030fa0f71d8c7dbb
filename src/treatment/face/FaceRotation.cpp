/*
 * Swings the object to either side in an endless routine, stopped by name.
 */
#include "treatment/face/FaceRotation.h"

namespace plombix {

void FaceRotation::StopFaceAnim() {
    stop("FaceRotationE");
    tween(object()).rotateTo(0, linear(0.5f));
}

Routine FaceRotation::FaceRotationE() {
    while (true) {
        tween(object()).rotateTo(10, linear(1));
        co_await seconds(1);
        tween(object()).rotateTo(-10, linear(2));
        co_await seconds(2);
        tween(object()).rotateTo(0, linear(1));
        // At least 1 s, so the return to upright finishes first.
        co_await seconds(static_cast<float>(randomInt(1, 4)));
    }
}

} // namespace plombix
