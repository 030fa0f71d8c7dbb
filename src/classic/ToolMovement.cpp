#include "classic/ToolMovement.h"

namespace plombix {

namespace {

float axis(bool negative, bool positive) {
    return static_cast<float>(positive - negative);
}

} // namespace

void ToolMovement::onStart() {
    curRot = upright = toEuler(object().rotation());
}

void ToolMovement::onFrame() {
    const float vertical = axis(keys().held(Key::S), keys().held(Key::W));
    const float horizontal =
        axis(keys().held(Key::A) || keys().held(Key::Left), keys().held(Key::D) || keys().held(Key::Right));
    curRot += Vec3(vertical, 0, horizontal) * clock().delta * tiltSpeed;
    curRot = glm::clamp(curRot, upright - MaxTiltAngle, upright + MaxTiltAngle);
    object().setRotation(fromEuler(curRot));
}

} // namespace plombix
