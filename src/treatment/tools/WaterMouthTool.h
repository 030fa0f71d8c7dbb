#pragma once

#include "treatment/tools/SideTool.h"

namespace plombix {

// Sucks the water out of the mouth. It comes back by and by.
class WaterMouthTool : public SideTool {
public:
    static constexpr Vec2 Nozzle{0.29f, 0.65f}; // its pivot, in the hand and at rest
    static constexpr Vec2 WorkPlace{93, -136};  // under `moveableParent`

    Sprite spriteAnim1, spriteAnim2;
    Ref<Object> mouthWaterGO;

    void ObjectBeginDrag();
    void ObjectPointerUp() { release(Nozzle); }

private:
    void onContactEnter(Collider& other) override;
    Routine MoveBackE();
};

} // namespace plombix
