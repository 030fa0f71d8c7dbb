#include "core/AspectRatio.h"

#include "engine/App.h"

#include <cmath>

namespace plombix {

float AspectRatio::DeviceDiagonalSizeInInches() {
    constexpr float UsualDpi = 96; // of a desktop, for a screen that does not tell its own
    const float dpi = screen().dpi > 0 ? screen().dpi : UsualDpi;
    const float inches = glm::length(screen().pixels / dpi);
    logDebug("Getting device inches: ", inches);
    return inches;
}

Vec2 AspectRatio::GetAspectRatio(int x, int y, bool debug) {
    return GetAspectRatio(Vec2(x, y), debug);
}

// Ends within 200 steps: one of any 200 multiples of a number lies within 0.005 of a whole one.
Vec2 AspectRatio::GetAspectRatio(Vec2 xy, bool debug) {
    const float ratio = xy.x / xy.y;
    if (ratio == 0 || !std::isfinite(ratio))
        return {0, 0};
    for (float height = 1;; ++height) {
        const double width = ratio * height;
        const double toTwoDecimals = std::nearbyint(width * 100) / 100;
        if (toTwoDecimals != std::nearbyint(width))
            continue;
        if (debug)
            logDebug("Aspect ratio is ", width, ":", height, " (Resolution: ", xy.x, "x", xy.y, ")");
        return {toTwoDecimals, height};
    }
}

} // namespace plombix
