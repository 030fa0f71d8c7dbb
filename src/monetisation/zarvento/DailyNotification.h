#pragma once

#include "engine/Engine.h"

namespace plombix {

// The component's own reminder, scheduled once in a run. It and the game's reminder each replace the other.
class DailyNotification : public Script {
public:
    int Hours = 24;
    std::string MessageText;

    void ScheduleCustom();

private:
    void onStart() override;

    static inline PerRun<bool> isOnceDone{false};
};

} // namespace plombix
