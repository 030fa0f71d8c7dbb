/*
 * Draws a sprite or a plain box, and answers whether a point hits it. Drawing copies the brush to
 * add the gleam, then uses nine slices or, for a clockwise fill, a fan of triangles. The hit box
 * ignores how far the picture is filled.
 */
#include "engine/Image.h"

#include <algorithm>

namespace plombix {

void Image::setSpriteAtNativeSize(Sprite sprite) {
    sprite_ = sprite;
    size = sprite.size();
}

bool Image::catches(Vec2 localPoint) const {
    return takesHits && Rect::around(bounds().centre(), glm::max(size, leastHitSize)).contains(localPoint);
}

void Image::draw(Painter& painter, const Brush& brush) const {
    Brush gleaming = brush;
    gleaming.shine = shine;
    fill == Fill::Clockwise ? drawWedge(painter, gleaming) : drawSlices(painter, gleaming);
}

Rect Image::filledPart() const {
    Rect part = bounds();
    // At 200 by 100 with a fillAmount of 0.25, missing is (150, 75); FromLeft takes only the 150
    // off the right side and leaves a strip 50 wide.
    const Vec2 missing = size * (1 - std::clamp(fillAmount, 0.f, 1.f));
    part.max -= Vec2(fill == Fill::FromLeft, fill == Fill::FromBottom) * missing;
    part.min.x += fill == Fill::FromRight ? missing.x : 0;
    return part;
}

// Without a border only the middle slice has any area.
void Image::drawSlices(Painter& painter, const Brush& brush) const {
    const Rect whole = bounds();
    const Rect shown = filledPart();
    // Held to half the size, so that on a small image the cuts meet in the middle instead of
    // crossing.
    const Vec2 edge = glm::min(Vec2(sprite_ ? border : 0), size / 2.f);
    const Vec2 canvasEdge = sprite_ ? glm::min(border / sprite_.size(), 0.5f) : Vec2(0);
    const std::array cuts{whole.min, whole.min + edge, whole.max - edge, whole.max};
    const std::array canvasCuts{Vec2(0), canvasEdge, 1.f - canvasEdge, Vec2(1)};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Rect part = slice.within(shown);
            if (part.empty())
                continue;
            const auto onCanvas = [&](Vec2 place) {
                return glm::mix(Vec2(canvasCuts[column].x, canvasCuts[row].y),
                                Vec2(canvasCuts[column + 1].x, canvasCuts[row + 1].y),
                                (place - slice.min) / slice.size());
            };
            painter.rectangle(brush, sprite_, part, {onCanvas(part.min), onCanvas(part.max)});
        }
}

// Quarters that reach well past the canvas; the painter cuts them to the picture.
void Image::drawWedge(Painter& painter, const Brush& brush) const {
    const auto corner = [&](Vec2 onCanvas) { return Corner{bounds().min + onCanvas * size, onCanvas}; };
    // Zero points up and growing angles turn clockwise. At two canvas sizes from the middle, the
    // chord of a quarter passes 1.41 away, beyond the corners at 0.71.
    const auto rim = [&](float turned) { return corner(0.5f + 2.f * heading(90 - turned)); };
    const float sweep = 360 * std::clamp(fillAmount, 0.f, 1.f);
    // A fillAmount of 0.6 sweeps 216 degrees, in pieces ending at 90, 180 and 216.
    for (float from = 0; from < sweep; from += 90)
        painter.polygon(brush, sprite_, std::array{corner(Vec2(0.5f)), rim(from), rim(std::min(from + 90, sweep))});
}

} // namespace plombix
