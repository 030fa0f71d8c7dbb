#pragma once

#include "treatment/tools/ReturningTool.h"

namespace plombix {

// The probe: it takes a close look at a sore gum and opens the popup in which that is mended.
// It keeps the turn until the popup closes.
class FirstTool : public ReturningTool {
public:
    Ref<Object> firstToolImage; // what it sees
    Ref<Object> mouth;          // may be absent

    FirstTool() { answers("EnableTween", &FirstTool::EnableTween); }

    void EnableTween();
    void ObjectPointerDown();
    void ObjectDrag();
    void ObjectPointerUp();
    void MoveBack() { start(MoveBackE()); }

private:
    void onContactEnter(Collider& other) override;
    Routine MoveBackE();
    void swellMouthTo(float scale);
};

} // namespace plombix
