#pragma once

#include "engine/Graphic.h"

#include <vector>

namespace plombix {

// A value is drawn between the two for each particle.
struct Between {
    float low;
    float high;
};

struct ParticleStyle {
    std::vector<Sprite> sprites{};
    std::vector<Color> colors{White};
    int burst = 0;      // let out at once when it starts to play
    float rate = 0;     // a second, while it plays
    float duration = 0; // of one play, in seconds; 0 goes on until it is stopped
    Vec2 area{0};       // the box around the object in which they are born
    float direction = 90;
    float spread = 360; // degrees, around `direction`
    Between speed{0, 0};
    Between life{1, 1};
    Between size{40, 40}; // width in screen units
    Between spin{0, 0};   // degrees a second
    float growth = 1;     // size at death, to size at birth
    float gravity = 0;    // units a second squared, downward
    float drag = 0;       // share of the speed lost a second
    bool playsWhenShown = true;
    Time time = Time::Game;
};

// Small pictures that pop up, fly and fade, in their object's space. Hiding the object clears them.
class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle style) : style(std::move(style)) {}

    ParticleStyle style;

    void play();
    void stop() { emitting_ = false; } // those in the air fly on
    bool isPlaying() const { return emitting_ || !flying_.empty(); }

    void draw(Painter& painter, const Brush& brush) const override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 place;
        Vec2 velocity;
        float size;
        float spin;
        float life;
        float age = 0;
    };

    void onEnable() override;
    void onDisable() override;
    void animate() override;
    void emit();

    std::vector<Particle> flying_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

} // namespace plombix
