#pragma once

#include "procedures/golden/StrokeDouble.h"
#include "procedures/golden/grinderTool.h"

namespace plombix {

// The marker while it draws around the tooth.
class markerAnimationScript : public StrokeDouble {
public:
    static constexpr Vec2 Home{-141, 29}; // on the tray

    Ref<Object> markerMovable;
    Ref<Object> markerStationary;
    Ref<grinderTool> _grinderTool;
    Ref<Object> cutLineGO;

    void MarkerReturn();
};

} // namespace plombix
