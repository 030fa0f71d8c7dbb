#pragma once

#include "engine/Engine.h"

namespace plombix {

// Makes a target pulse until its tool has reached it.
class TeethIndicator : public Script {
public:
    bool enable = false;

private:
    void onFrame() override;

    float value = 0.5f;  // of red and green
    bool onColor = true; // darkening
};

} // namespace plombix
