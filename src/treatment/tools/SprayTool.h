#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// Puffs bad breath away. It can be used from the start, so it can lead a bar that comes up in mid-treatment.
class SprayTool : public TrayTool {
public:
    Ref<Object> hint;
    Sprite spriteOfMovableTool2; // pressed
    Ref<Object> sprayParticle;

    SprayTool();

    void EnableTween() { pulse(true); }
    void ObjectBeginDrag();
    void ObjectDrag() { follow(); }
    void ObjectPointerUp();

private:
    void onContactEnter(Collider& other) override;
    Routine MoveBackE();

    Ref<Object> otherGO;
};

} // namespace plombix
