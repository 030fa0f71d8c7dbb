#pragma once

#include "procedures/replacement/ReplacementTool.h"
#include "procedures/replacement/TeethReplacement_Insect.h"

namespace plombix {

// Rocks the bad tooth loose and leaves with it. The tap on the insect brings the next tool.
class TeethReplacement_Plier : public ReplacementTool {
public:
    Vec2 SetPos{0}; // on the target; the tooth's way out is measured from it too
    Sprite Img_to_open;
    Ref<Object> DirtyTeeth;
    Ref<TeethReplacement_Insect> keerha;
    Ref<Object> innerView;

private:
    bool isTarget(const Object& touched) const override { return touched.name == "teethCollider"; }
    void workOn(Collider& target) override;
    Routine teeth_remove();
};

} // namespace plombix
