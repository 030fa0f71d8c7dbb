#include "classic/SideScroller.h"

namespace plombix {

namespace {

// Share of the way to its resting place that it glides in a second: a fling slowed down by this friction travels
// its speed divided by it.
constexpr float Friction = 6;

} // namespace

void SideScroller::followDragsOn(PointerTarget& target) {
    target.onDown = [this] {
        held_ = true;
        dragged_ = speed_ = 0;
    };
    target.onUp = [this] {
        held_ = false;
        glideTo(object().localPosition.x + speed_ / Friction);
    };
}

void SideScroller::glideBy(float distance) {
    glideTo((gliding_ ? rest_ : object().localPosition.x) + distance);
}

void SideScroller::glideTo(float x) {
    rest_ = restingPlace(x);
    gliding_ = true;
}

void SideScroller::onFrame() {
    float& x = object().localPosition.x;
    if (held_) {
        const float movement = pointer().movement().x;
        dragged_ += movement;
        x = glm::clamp(x + movement, leftmost, rightmost);
        speed_ = glm::mix(speed_, movement / FrameTime, 0.4f); // smoothed, as a finger stutters when it lifts
    } else if (gliding_) {
        gliding_ = glm::abs(rest_ - x) > 0.5f;
        x = gliding_ ? x + (rest_ - x) * Friction * FrameTime : rest_;
    }
}

void SideScroller::onDisable() {
    if (held_ || gliding_)
        object().localPosition.x = restingPlace(gliding_ ? rest_ : object().localPosition.x);
    held_ = gliding_ = false;
}

float SideScroller::restingPlace(float x) const {
    const float steps = std::round((glm::clamp(x, leftmost, rightmost) - rightmost) / step);
    return glm::clamp(rightmost + steps * step, leftmost, rightmost);
}

} // namespace plombix
