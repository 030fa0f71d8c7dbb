#pragma once

#include "procedures/golden/markerAnimationScript.h"

namespace plombix {

// Passes the events of the marker's stroke clips on to the marker.
class markerLine : public Script {
public:
    Ref<markerAnimationScript> _markerTool;

    void EnableBool() { _markerTool->hasCollided = true; }
    void MarkerReturn() { _markerTool->MarkerReturn(); }
};

} // namespace plombix
