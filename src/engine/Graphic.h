#pragma once

#include "engine/Component.h"
#include "engine/Painter.h"

namespace plombix {

// Anything drawn on the 2D screen. Switched off, it neither shows nor takes hits.
class Graphic : public Component {
public:
    Color color = White;
    Vec2 pivot{0.5f}; // the point of the picture that lies on the object, from (0, 0) bottom left to (1, 1)

    // The cross-fade: a second alpha that multiplies the colour's.
    float fade() const { return fade_; }
    void setFade(float alpha);
    void fadeTo(float alpha, float duration, Time time = Time::Real);

    virtual void draw(Painter& painter, const Brush& brush) const = 0;
    virtual bool catches(Vec2 /*localPoint*/) const { return false; }

protected:
    void animate() override;

private:
    float fade_ = 1;
    float fadeTarget_ = 1;
    float fadeRate_ = 0;
    Time fadeTime_ = Time::Real;
};

class Text : public Graphic, public Lettering {
public:
    explicit Text(Lettering lettering) : Lettering(std::move(lettering)) {}

    void draw(Painter& painter, const Brush& brush) const override { painter.write(brush, *this, pivot); }
};

// What its object and the children draw, and the hits they take, end at this upright box.
class Clipper : public Component {
public:
    explicit Clipper(Vec2 size) : size(size) {}

    Vec2 size;
};

} // namespace plombix
