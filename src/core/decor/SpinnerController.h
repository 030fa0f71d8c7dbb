#pragma once

#include "engine/Engine.h"

namespace plombix {

// A wheel that swipes to either side speed up, and that runs down by itself.
class SpinnerController : public Script {
public:
    float speed = 0; // degrees a second
    Ref<Object> spinnerGO;

    void SwipeDetect();

private:
    void onFrame() override;

    Vec2 down{0};
    Vec2 up{0};
    double time = 0; // of the next look at the finger
};

} // namespace plombix
