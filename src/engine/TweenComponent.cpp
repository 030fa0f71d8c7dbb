/*
 * Carries a motion between two values forward or backward frame by frame: the play calls only set
 * the direction and enable it, and animate() moves the elapsed time and shows the eased value.
 */
#include "engine/TweenComponent.h"

namespace plombix {

void TweenComponent::playForward() {
    backward_ = false;
    setEnabled(true);
}

void TweenComponent::playBackward() {
    backward_ = true;
    setEnabled(true);
}

void TweenComponent::toggle() {
    const bool untouched = elapsed_ == 0 && !enabled();
    backward_ || untouched ? playForward() : playBackward();
}

void TweenComponent::rewind() {
    elapsed_ = waited_ = 0;
    backward_ = false;
    show(from);
}

void TweenComponent::animate() {
    const float delta = clock().deltaIn(time);
    if (waited_ + TimeSlack < delay) {
        waited_ += delta;
        return;
    }
    elapsed_ += backward_ ? -delta : delta;
    // What is left to play depends on the direction: at 0.5 of a duration of 2, that is 0.5
    // backward but 1.5 forward.
    const bool finished = loop == Loop::None && (backward_ ? elapsed_ : duration - elapsed_) <= TimeSlack;
    if (finished)
        elapsed_ = backward_ ? 0 : duration;
    show(glm::mix(from, to, eased(ease, progressOf(elapsed_, duration, loop))));
    if (!finished)
        return;
    // Switched off before the listener runs, so that a listener which starts it again leaves it
    // enabled.
    setEnabled(false);
    if (onFinished)
        Action{onFinished}(); // a copy: the listener may set another
}

// A pulse that is switched off must not leave its object half grown.
void TweenComponent::onDisable() {
    if (loop != Loop::None && !enabled())
        rewind();
}

} // namespace plombix
