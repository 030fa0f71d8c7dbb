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

    void EnableTween() { takeTurn(); }
    void ObjectPointerDown();
    void ObjectDrag();
    void ObjectPointerUp();

private:
    void onContactEnter(Collider& other) override;
    Routine MoveBackE() override;
    void swellMouthTo(float scale);
};

} // namespace plombix
