#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// The motions of the two tools beside the patient, which can be used between turns as often as the player likes.
class SideTool : public TrayTool {
public:
    void EnableTween() override { pulse(true); }
    void ObjectDrag() override;

protected:
    SideTool() { canMove = true; }

    bool mayTakeUp() const { return canMove && !_gameplayMainManager->toolSelected; }
    void release(Vec2 pivot);
    void setWorking(bool working); // while it works no other tool can be used
};

} // namespace plombix
