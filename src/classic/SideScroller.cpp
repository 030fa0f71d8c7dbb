#include "classic/SideScroller.h"

namespace plombix {

namespace {

constexpr float Friction = 6; // share of the speed lost a second

} // namespace

void SideScroller::followDragsOn(PointerTarget& target) {
    target.onDown = [this] {
        held_ = true;
        dragged_ = speed_ = 0;
    };
    target.onUp = [this] { held_ = false; };
}

void SideScroller::glideBy(float distance) {
    speed_ += distance * Friction;
}

void SideScroller::onFrame() {
    if (held_) {
        const float step = pointer().movement().x;
        dragged_ += step;
        moveBy(step);
        speed_ = glm::mix(speed_, step / FrameTime, 0.4f); // smoothed, as a finger stutters when it lifts
    } else {
        moveBy(speed_ * FrameTime);
        speed_ = glm::abs(speed_) > 5 ? speed_ * (1 - Friction * FrameTime) : 0;
    }
}

void SideScroller::onDisable() {
    held_ = false;
    speed_ = 0;
}

void SideScroller::moveBy(float distance) {
    float& x = object().localPosition.x;
    x = glm::clamp(x + distance, leftmost, rightmost);
}

} // namespace plombix
