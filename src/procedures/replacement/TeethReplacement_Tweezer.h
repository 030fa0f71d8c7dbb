#pragma once

#include "procedures/replacement/ReplacementTool.h"

namespace plombix {

// Carries three bits to the dish, one at a time. A target's second child is its bit.
class TeethReplacement_Tweezer : public ReplacementTool {
public:
    Sprite closeSprite;

private:
    bool isTarget(const Object& touched) const override { return touched.tag == "TweezerCollider"; }
    void workOn(Collider& target) override;
    Routine tweezerAnim();

    Ref<Object> plant;
    int count = 0;
};

} // namespace plombix
