#pragma once

#include "engine/Graphic.h"

namespace plombix {

enum class Fill { Whole, FromLeft, FromRight, FromBottom, Clockwise };

// A sprite on the screen, or without one a box of plain colour. A negative scale of its object flips it.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite) : size(sprite.size()), sprite_(sprite) {}
    Image(Vec2 size, Color plain) : size(size) { color = plain; }

    Vec2 size;
    float border = 0; // nine-slicing: this much of each edge of the sprite is not stretched
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    float shine = 0; // a gleam crosses the picture as this goes from 0 to 1

    bool takesHits = false; // however transparent it is
    Vec2 leastHitSize{120}; // a small picture is still a big target

    Sprite sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = sprite; } // stretched to the size that the image has
    void setSpriteAtNativeSize(Sprite sprite);

    Rect bounds() const { return {-pivot * size, (1.f - pivot) * size}; }
    void draw(Painter& painter, const Brush& brush) const override;
    bool catches(Vec2 localPoint) const override;

private:
    Rect filledPart() const;
    void drawSlices(Painter& painter, const Brush& brush) const;
    void drawWedge(Painter& painter, const Brush& brush) const;

    Sprite sprite_;
};

} // namespace plombix
