#pragma once

#include "treatment/braces/TwoTeethTool.h"

namespace plombix {

// Squeezes a dab of cream onto each crooked tooth, for its brace to hold on.
class BracesCreamTool : public TwoTeethTool {
public:
    Sprite spriteOfMovableTool2; // squeezed

    void ObjectBeginDrag();

private:
    void onContactEnter(Collider& other) override;
    Routine MoveBackE();
};

} // namespace plombix
