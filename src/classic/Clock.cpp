#include "classic/Clock.h"

#include <chrono>
#include <ctime>

namespace plombix::classic {

void Clock::onFrame() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    const std::chrono::duration<float> fraction = now - std::chrono::system_clock::from_time_t(whole);
    std::tm time{};
    localtime_r(&whole, &time);
    show(static_cast<float>((time.tm_hour * 60 + time.tm_min) * 60 + time.tm_sec) + fraction.count());
}

void Clock::show(float secondsSinceMidnight) {
    const auto point = [&](Object& hand, float secondsPerStep, float degreesPerStep) {
        const float steps = secondsSinceMidnight / secondsPerStep;
        hand.setLocalEuler({0, 180, (continuous ? steps : std::floor(steps)) * degreesPerStep});
    };
    point(*hoursTransform, 3600, 30);
    point(*minutesTransform, 60, 6);
    point(*secondsTransform, 1, 6);
}

} // namespace plombix::classic
