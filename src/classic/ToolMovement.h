#pragma once

#include "engine/Engine.h"

namespace plombix {

// Tilts its object with the keyboard.
class ToolMovement : public Script {
public:
    float MaxTiltAngle = 20;
    float tiltSpeed = 30; // degrees a second

private:
    void onStart() override;
    void onFrame() override;

    Vec3 curRot{0};
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

} // namespace plombix
