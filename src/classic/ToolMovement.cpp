/*
 * Tilts the object about x and z, within MaxTiltAngle of its rotation at the start. The angles are
 * kept in curRot and not read back, so a wrapped angle cannot upset the limits.
 */
#include "classic/ToolMovement.h"

namespace plombix {

namespace {

float axis(bool negative, bool positive) {
    // Opposite keys held together cancel out to 0.
    return static_cast<float>(positive - negative);
}

} // namespace

void ToolMovement::onStart() {
    curRot = toEuler(object().rotation());
    minX = curRot.x - MaxTiltAngle;
    maxX = curRot.x + MaxTiltAngle;
    minZ = curRot.z - MaxTiltAngle;
    maxZ = curRot.z + MaxTiltAngle;
}

void ToolMovement::onFrame() {
    const float vertical = axis(keys().held(Key::S), keys().held(Key::W));
    const float horizontal =
        axis(keys().held(Key::A) || keys().held(Key::Left), keys().held(Key::D) || keys().held(Key::Right));
    const float step = clock().delta * tiltSpeed;
    curRot.x = glm::clamp(curRot.x + vertical * step, minX, maxX);
    curRot.z = glm::clamp(curRot.z + horizontal * step, minZ, maxZ);
    object().setRotation(fromEuler(curRot));
}

} // namespace plombix
