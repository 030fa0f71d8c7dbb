#pragma once

#include "treatment/tools/SideTool.h"

namespace plombix {

// A breath of fresh air, through a mask on the nose.
class CylinderOxygenTool : public SideTool {
public:
    Ref<Object> oxygenParticles;

    void ObjectBeginDrag();
    void ObjectPointerUp() { release(Centre); }

private:
    void onContactEnter(Collider& other) override;
    Routine MoveBackE();
};

} // namespace plombix
