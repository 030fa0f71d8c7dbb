#pragma once

#include "procedures/crown/CrownTool.h"

namespace plombix {

// Draws the line along which the laser will cut.
class ToothCrown_Marker : public CrownTool {
public:
    // Its pose under its target.
    static constexpr Vec2 Docked{250, 150};
    static constexpr float DockedAngle = 40;

    Ref<Animator> markerAnimation;

    ToothCrown_Marker() : CrownTool("MarkerCollider") {}

private:
    void beginWork() override;
    Routine MarkerAnimation();
};

} // namespace plombix
