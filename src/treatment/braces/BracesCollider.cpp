/*
 * On contact with the brace tool, starts the timer, swells the brace in, then straightens the
 * tooth.
 */
#include "treatment/braces/BracesCollider.h"

namespace plombix {

void BracesCollider::onContactEnter(Collider& other) {
    if (takes(other, "BracesTool"))
        start(BracesAnimE());
}

Routine BracesCollider::BracesAnimE() {
    timer->setActive(true);
    co_await swellIn(bracesImageGO);
    imgOfBracesCream->fadeTo(0, 3);
    // Runs alongside the fading cream, after the 0.7 seconds of swellIn.
    tween(teethToCorrect).rotateTo(0, linear(3));
}

} // namespace plombix
