#pragma once

#include "engine/Engine.h"

namespace plombix {

// Spins its object in the plane of the screen.
class PowerUp : public Script {
public:
    float rotationSpeed = 99; // degrees a second
    bool reverse = false;

private:
    void onFrame() override { object().rotate({0, 0, (reverse ? -rotationSpeed : rotationSpeed) * clock().delta}); }
};

} // namespace plombix
