/*
 * Splits the local clock into a time of day: 90061 seconds leave 3661, which is 01:01:01.
 */
#include "services/Device.h"

#include <cmath>

namespace plombix {

TimeOfDay Device::timeOfDay() const {
    constexpr double SecondsPerDay = 24 * 60 * 60;
    const int seconds = static_cast<int>(std::fmod(localTime(), SecondsPerDay));
    return {.hour = seconds / 3600, .minute = seconds / 60 % 60, .second = seconds % 60};
}

} // namespace plombix
