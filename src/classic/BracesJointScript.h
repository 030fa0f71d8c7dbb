#pragma once

#include "engine/Engine.h"

namespace plombix {

// Runs the wire from a bracket to those beside it.
class BracesJointScript : public Script {
public:
    Ref<Object> Sphere, LeftCylinder, RightCylinder;
    Ref<Object> rightNeighbor, leftNeighbor; // absent at the ends of a row

private:
    void onFrame() override;
};

} // namespace plombix
