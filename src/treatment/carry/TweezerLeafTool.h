#pragma once

#include "treatment/carry/Tweezers.h"

namespace plombix {

// Takes three leaves from between the teeth. In the career that ends the treatment.
class TweezerLeafTool : public Tweezers {
public:
    void ObjectBeginDrag();
    void ObjectPointerUp();

private:
    void onContactEnter(Collider& other) override;
    Routine deliver();
    Routine MoveBackE();
};

} // namespace plombix
