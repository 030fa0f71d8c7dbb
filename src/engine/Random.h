#pragma once

#include <cstdint>

namespace plombix {

// Gives the same draws for a seed on every platform, which the standard distributions do not.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    // From `low` up to but not including `high`; `low` when that leaves nothing.
    int range(int low, int high) { return high <= low ? low : static_cast<int>(low + next() % (int64_t{high} - low)); }

    // From `low` to `high`, both included.
    float range(float low, float high) { return low + (high - low) * (static_cast<float>(next() >> 8) / 0xffffff); }

private:
    uint32_t next() { // SplitMix64
        uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
    }

    uint64_t state_;
};

} // namespace plombix
