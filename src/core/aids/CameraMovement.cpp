/*
 * Turns the camera to its target each frame, then steps it sideways, which carries it round.
 */
#include "core/aids/CameraMovement.h"

namespace plombix {

void CameraMovement::onFrame() {
    constexpr float Speed = 10;
    object().setRotation(glm::quatLookAtLH(glm::normalize(target->position() - object().position()), Vec3(0, 1, 0)));
    // Both keys held together cancel out: 1 - 1 is 0.
    const int way = keys().held(Key::Right) - keys().held(Key::Left);
    object().setPosition(object().position() + object().rotation() * Vec3(way * Speed * clock().delta, 0, 0));
}

} // namespace plombix
