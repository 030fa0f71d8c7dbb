#pragma once

#include "engine/Engine.h"

namespace plombix {

// A pluck that stands alone: the first drag plays it, and it reports to nobody.
class ToothReplace_Plier : public Script {
public:
    Ref<Object> movingPlier; // its first child is the closed plier; its animator does the pull
    Ref<Object> badTooth;

    void ObjectDrag();

private:
    Routine PlierAnimation();

    bool isPlucked = false;
};

} // namespace plombix
