#pragma once

#include "checkup/CheckupTool.h"

namespace plombix {

// The first tool: a few deep breaths.
class OxygenMaskTool : public CheckupTool {
public:
    static constexpr Vec2 Docked{20, 0}; // under its target

    Sprite spriteOfStationaryTool;
    Ref<Object> oxygenParticle;

    OxygenMaskTool() : CheckupTool(1, "OxygenMaskCollider") {}

private:
    void dock(Object& target) override;
    Routine MoveBackE();
};

} // namespace plombix
