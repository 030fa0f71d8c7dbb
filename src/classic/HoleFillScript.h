#pragma once

#include "classic/PointingTool.h"

namespace plombix {

// The filler: two seconds on a cavity close it. It hurts more from level to level, so it needs its pauses.
class HoleFillScript : public PointingTool {
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void onWorkBegins() override;
    bool fill();

    bool failedCalledOnce = false;
};

} // namespace plombix
