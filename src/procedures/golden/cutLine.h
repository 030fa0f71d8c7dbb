#pragma once

#include "procedures/golden/grinderAnimationScript.h"

namespace plombix {

// Passes the events of the grinder's stroke clips on to the grinder.
class cutLine : public Script {
public:
    Ref<grinderAnimationScript> _grinderTool;

    void EnableBool() { _grinderTool->hasCollided = true; }
    void GrinderReturn() { _grinderTool->GrinderReturn(); }
};

} // namespace plombix
