/*
 * Sets the hands of the wall clock each frame from the device's local time, reduced to seconds
 * since midnight.
 */
#include "classic/Clock.h"

#include "services/Device.h"

#include <cmath>

namespace plombix::classic {

void Clock::onFrame() {
    constexpr double SecondsPerDay = 24 * 60 * 60;
    show(static_cast<float>(std::fmod(service<Device>().localTime(), SecondsPerDay)));
}

void Clock::show(float secondsSinceMidnight) {
    const auto point = [&](Object& hand, float secondsPerStep, float degreesPerStep) {
        const float steps = secondsSinceMidnight / secondsPerStep;
        // At 3:30 the hour hand has 12600 / 3600 = 3.5 steps: 105 degrees when continuous,
        // otherwise 3 whole steps or 90 degrees.
        hand.setLocalEuler({0, 180, (continuous ? steps : std::floor(steps)) * degreesPerStep});
    };
    point(*hoursTransform, 3600, 30);
    point(*minutesTransform, 60, 6);
    point(*secondsTransform, 1, 6);
}

} // namespace plombix::classic
