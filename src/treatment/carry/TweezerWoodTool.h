#pragma once

#include "treatment/carry/Tweezers.h"

namespace plombix {

// Takes three splinters from between the teeth. That ends each of the three special treatments.
class TweezerWoodTool : public Tweezers {
public:
    static constexpr float RestingAngle = 33.516f;

    void ObjectBeginDrag();
    void ObjectPointerUp();

private:
    void onContactEnter(Collider& other) override;
    Routine deliver();
    Routine MoveBackE();
};

} // namespace plombix
