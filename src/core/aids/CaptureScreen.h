#pragma once

#include "engine/Engine.h"

namespace plombix {

// K saves a numbered screenshot.
class CaptureScreen : public Script {
public:
    int multiplier = 1; // of the screen's resolution

private:
    void onStart() override;
    void onFrame() override;

    int num = 1;
};

} // namespace plombix
