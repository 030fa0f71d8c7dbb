#pragma once

#include "engine/Script.h"

namespace plombix {

// A body that torque turns about its own y, and drag brings to rest.
class Turntable : public Script {
public:
    float inertia = 1; // the torque that speeds it up by one degree a second, each second
    float drag = 0;    // share of the speed lost a second

    void addTorque(float torque) { torque_ += torque; } // for the next step

private:
    void onStep() override;

    float torque_ = 0;
    float speed_ = 0;
};

} // namespace plombix
