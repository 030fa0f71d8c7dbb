/*
 * Sets a rotation slightly on the way from one object's to the other's while either is within 60
 * degrees of yaw 0, and chooses the camera's lean.
 */
#include "classic/CameraRotate.h"

namespace plombix {

void CameraRotate::onLateFrame() {
    const float fromYaw = toEuler(from->rotation()).y;
    const float toYaw = toEuler(to->rotation()).y;
    const float nearestToAhead = std::min(std::abs(shortestTurn(0, fromYaw)), std::abs(shortestTurn(0, toYaw)));
    if (nearestToAhead < 60)
        object().setRotation(glm::slerp(from->rotation(), to->rotation(), std::min(clock().delta * speed, 1.f)));

    if (!cam->active())
        return;
    Animator& lean = cam->get<Animator>();
    // Yaws outside these bands keep the last state. With `from` at 27 and `to` at 40, the nearest
    // is 27, so state 3 is set.
    if (nearestToAhead < 25)
        lean.setParameter("State", 0);
    else if (fromYaw > 25 && fromYaw < 30)
        lean.setParameter("State", 3);
    else if (fromYaw > 330 && fromYaw < 335)
        lean.setParameter("State", 2);
}

} // namespace plombix
