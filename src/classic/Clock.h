#pragma once

#include "engine/Engine.h"

// A namespace of its own keeps it apart from the engine's Clock.
namespace plombix::classic {

// The clock on the clinic's wall tells the device's time.
class Clock : public Script {
public:
    Ref<Object> hoursTransform, minutesTransform, secondsTransform;
    bool continuous = false; // the hands sweep rather than step

    void show(float secondsSinceMidnight);

private:
    void onCreate() override { onFrame(); }
    void onFrame() override;
};

} // namespace plombix::classic
