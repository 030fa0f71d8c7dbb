#pragma once

#include "engine/Script.h"

namespace plombix {

// A body that torque turns about its own y, and drag brings to rest.
class Turntable : public Script {
public:
    float inertia = 1; // the torque that speeds it up by one degree a second, each second
    float drag = 0;    // share of the speed lost a second

    void addTorque(float torque) { torque_ += torque; } // for the next step

    // Degrees that a torque given in one step turns the body by the time drag has brought it to rest.
    float turnAtRest(float torque) const;

private:
    void onStep() override;
    float keptSpeed() const; // share, each step

    float torque_ = 0;
    float speed_ = 0;
};

} // namespace plombix
