#pragma once

#include "engine/Assets.h"

#include <array>
#include <span>

namespace plombix {

// Where and how one graphic is drawn.
struct Brush {
    Mat4 toScreen;
    Rect clip; // in screen units
    Color color;
    float shine = 0; // where the gleam crosses the picture; there is none at 0 and 1
};

struct Corner {
    Vec2 place;    // local to the object
    Vec2 onCanvas; // from (0, 0) at the sprite's bottom left to (1, 1)
};

enum class Align { Left, Centre, Right };

struct Lettering {
    std::string text;
    float size = 40; // of the em, in screen units
    Color ink = White;
    Color outline = Clear;
    float outlineWidth = 0;
    float wrapWidth = 0; // 0 breaks lines only at '\n'
    Align align = Align::Centre;

    bool operator==(const Lettering&) const = default;
};

// What graphics draw with; the renderer is the one that touches the device.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void polygon(const Brush& brush, Sprite picture, std::span<const Corner> convex) = 0;
    virtual void write(const Brush& brush, const Lettering& lettering, Vec2 pivot) = 0;

    void rectangle(const Brush& brush, Sprite picture, const Rect& place, const Rect& onCanvas = {{0, 0}, {1, 1}}) {
        polygon(brush, picture, cornersOf(place, onCanvas));
    }

protected:
    static std::array<Corner, 4> cornersOf(const Rect& place, const Rect& onCanvas) {
        return {{{place.min, onCanvas.min},
                 {{place.max.x, place.min.y}, {onCanvas.max.x, onCanvas.min.y}},
                 {place.max, onCanvas.max},
                 {{place.min.x, place.max.y}, {onCanvas.min.x, onCanvas.max.y}}}};
    }
};

} // namespace plombix
