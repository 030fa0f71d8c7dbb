#pragma once

#include <cstdint>

namespace plombix {

inline constexpr float FrameTime = 1.f / 60;

// Sums of frame times fall a hair short of round numbers; a wait this close to its end is over.
inline constexpr float TimeSlack = 1e-4f;

// Game time stands still at time scale 0; real time does not.
enum class Time { Game, Real };

struct Clock {
    float scale = 1;
    float delta = 0;    // seconds of game time in this frame
    double now = 0;     // seconds of game time since launch
    double realNow = 0; // seconds since launch, time in the background included
    uint64_t frame = 0;

    float deltaIn(Time time) const { return time == Time::Game ? delta : FrameTime; }
    double nowIn(Time time) const { return time == Time::Game ? now : realNow; }

    void tick() {
        delta = FrameTime * scale;
        now += delta;
        realNow += FrameTime;
        ++frame;
    }
};

} // namespace plombix
