#pragma once

#include "engine/Math.h"

namespace plombix {

// The window, and how the game's units lie in it: origin at the centre, y up.
struct Screen {
    static constexpr Vec2 Reference{800, 1280}; // always visible
    static constexpr Vec2 Largest{960, 1868};   // what a window of 3:4 or of 9:21 shows; beyond it is the frame

    Vec2 pixels = Reference;
    float dpi = 0; // 0 when unknown

    float pixelsPerUnit() const { return glm::min(pixels.x / Reference.x, pixels.y / Reference.y); }
    Rect view() const { return Rect::around(Vec2(0), glm::min(pixels / pixelsPerUnit(), Largest)); }

    // Pixels count from the top left.
    Vec2 toUnits(Vec2 pixel) const { return (pixel - pixels / 2.f) * Vec2(1, -1) / pixelsPerUnit(); }
    Vec2 toPixels(Vec2 units) const { return units * Vec2(1, -1) * pixelsPerUnit() + pixels / 2.f; }
};

} // namespace plombix
