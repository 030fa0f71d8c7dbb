#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// The scrubber. The brown spots fade under it and count themselves; it is done when it is put down with seven gone.
class BrownDirtRemoverTool : public TrayTool {
public:
    static constexpr int EnoughSpots = 7;

    Sprite spriteOfMovableTool2; // its head turned a little further
    Ref<Object> hintParent;
    int proccessedDirtCount = 0;

    BrownDirtRemoverTool();

    void ObjectBeginDrag();
    void ObjectPointerUp();
    void MoveBack();

private:
    void onContactEnter(Collider& other) override;
    void Animate() { start(ToolAnimationE()); }
    Routine ToolAnimationE();
    void SetCorrectSprite();
    Routine MoveBackE();
};

} // namespace plombix
