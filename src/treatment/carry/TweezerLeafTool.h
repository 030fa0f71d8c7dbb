#pragma once

#include "treatment/carry/Tweezers.h"

namespace plombix {

// Takes three leaves from between the teeth. In the career that ends the treatment.
class TweezerLeafTool : public Tweezers {
public:
    TweezerLeafTool() : Tweezers("LeafCollider", "LeafTrayCollider") {}

    void ObjectBeginDrag();
    void ObjectPointerUp();

private:
    Routine MoveBackE() override;
};

} // namespace plombix
