#pragma once

#include "procedures/crown/CrownTool.h"

namespace plombix {

// Cuts along the marker's line, and the top of the tooth flies off. Its animator holds the sweep.
class ToothCrown_Laser : public CrownTool {
public:
    // Its pose under its target.
    static constexpr Vec2 Docked{95, 60};
    static constexpr float DockedAngle = 57;

    Ref<Image> laser_WithoutBeam;
    Ref<Image> laser_WithBeam;
    Ref<Object> toothTop;
    Ref<Image> markerLine;

    ToothCrown_Laser();

private:
    void beginWork() override;
    void LaserBeamAnimation() { start(LaserBeamAnimation_E()); }
    void showBeam(bool shown);
    Routine LaserAnimation_E();
    Routine LaserBeamAnimation_E();
};

} // namespace plombix
