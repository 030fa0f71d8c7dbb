/*
 * Places a tool's model anew from its parent and the main camera in every late frame, so the shift
 * does not add up.
 */
#include "classic/HeldInFront.h"

#include "engine/space/Camera.h"

namespace plombix {

void HeldInFront::onLateFrame() {
    constexpr float Share = 0.1f;
    object().setRotation(fromEuler(Vec3(0)));
    // With the camera 10 units from the parent, the model sits 1 unit nearer at 0.9 of its size.
    object().setPosition(glm::mix(object().parent()->position(), Camera::main().object().position(), Share));
    object().setScale(1 - Share);
}

} // namespace plombix
