#pragma once

#include "procedures/replacement/ReplacementTool.h"

namespace plombix {

// Squeezes medicine onto the wound, where it soaks in.
class TeethReplacement_Tube : public ReplacementTool {
public:
    Sprite PressedSprite;
    Ref<Object> med;
    Vec2 SetPos{0};
    Ref<Particles> finishParticle;

private:
    bool isTarget(const Object& touched) const override { return touched.name == "Wound"; }
    void workOn(Collider& target) override;
    Routine TubeAnim();
};

} // namespace plombix
