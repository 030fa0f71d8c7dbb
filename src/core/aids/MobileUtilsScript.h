#pragma once

#include "engine/Engine.h"

namespace plombix {

// Shows the frame rate in the top right corner.
class MobileUtilsScript : public Script {
public:
    float frequency = 1; // seconds between samples

private:
    void onStart() override;
    void onFrame() override;
    Routine FPS();

    Ref<Text> fps;
};

} // namespace plombix
