#pragma once

#include "engine/Math.h"

namespace plombix {

struct AspectRatio {
    static float DeviceDiagonalSizeInInches();

    // A resolution in lowest terms, such as (16, 9); (0, 0) for one that has no ratio.
    static Vec2 GetAspectRatio(int x, int y, bool debug = false);
    static Vec2 GetAspectRatio(Vec2 xy, bool debug = false);
};

} // namespace plombix
