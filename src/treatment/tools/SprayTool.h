#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// Puffs bad breath away. It can be used from the start, so it can lead a bar that comes up in mid-treatment.
class SprayTool : public TrayTool {
public:
    static constexpr Vec2 WorkPlace{69, -200}; // under `moveableParent`

    Ref<Object> hint;
    Sprite spriteOfMovableTool2; // pressed
    Ref<Object> sprayParticle;

    SprayTool() { canMove = true; }

    void EnableTween() override { pulse(true); }
    void ObjectBeginDrag();
    void ObjectPointerUp();

private:
    void onContactEnter(Collider& other) override;
    Routine MoveBackE();

    Ref<Object> otherGO;
};

} // namespace plombix
