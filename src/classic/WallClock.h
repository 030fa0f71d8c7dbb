#pragma once

#include "engine/Engine.h"

namespace plombix {

// The clock on the clinic's wall tells the device's time.
class WallClock : public Script {
public:
    Ref<Object> hoursTransform, minutesTransform, secondsTransform;
    bool continuous = false; // the hands sweep rather than step

    void show(float secondsSinceMidnight);

private:
    void onCreate() override { onFrame(); }
    void onFrame() override;
};

} // namespace plombix
