#pragma once

#include "procedures/crown/CrownTool.h"

namespace plombix {

// Draws the line along which the laser will cut.
class ToothCrown_Marker : public CrownTool {
public:
    Ref<Animator> markerAnimation;

    ToothCrown_Marker() : CrownTool("MarkerCollider") {}

private:
    void beginWork() override;
    Routine MarkerAnimation();
};

} // namespace plombix
