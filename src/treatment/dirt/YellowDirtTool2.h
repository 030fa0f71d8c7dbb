#pragma once

#include "treatment/dirt/SpotTool.h"

namespace plombix {

// The decoy: too weak for the yellow dirt, it snaps in two and leaves the work to the laser.
class YellowDirtTool2 : public SpotTool {
public:
    Ref<Object> part1, part2;
    Ref<Object> myPartner; // the laser

    YellowDirtTool2() { answers("CantIntract", &YellowDirtTool2::CantIntract); }

    void CantIntract() { freeze(); }
    void ObjectPointerDown();
    void ObjectDrag();
    void ObjectPointerUp();

private:
    void onContactEnter(Collider& other) override;
    Routine BreakToolE();
    Routine MoveBackE() override;
};

} // namespace plombix
