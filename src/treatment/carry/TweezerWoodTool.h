#pragma once

#include "treatment/carry/Tweezers.h"

namespace plombix {

// Takes three splinters from between the teeth. That ends each of the three special treatments.
class TweezerWoodTool : public Tweezers {
public:
    static constexpr float RestingAngle = 33.516f;

    TweezerWoodTool() : Tweezers("WoodCollider", "WoodTrayCollider") {}

    void ObjectBeginDrag();
    void ObjectPointerUp();

private:
    Routine MoveBackE() override;
};

} // namespace plombix
