/*
 * Lets out particles in a burst and at a steady rate, moves them each frame and draws them. play
 * starts the emission, animate lets out what is due, then moves, ages and removes particles, and
 * draw works out size, turn and alpha from the age alone. They share flying_, which onDisable
 * empties.
 */
#include "engine/Particles.h"

#include "engine/Stage.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace plombix {

void Particles::play() {
    if (!object().active())
        return;
    // With a rate of 0 the burst is all there is.
    emitting_ = style.rate > 0;
    elapsed_ = 0;
    for (int i = 0; i < style.burst; ++i)
        emit();
}

void Particles::onEnable() {
    if (style.playsWhenShown)
        play();
}

void Particles::onDisable() {
    stop();
    flying_.clear();
}

void Particles::animate() {
    Graphic::animate();
    const float delta = clock().deltaIn(style.time);
    if (emitting_) {
        // The fraction carries over to the next frame: a rate of 30 over 0.05 seconds owes 1.5, so
        // one particle leaves and 0.5 stays owed.
        for (owed_ += style.rate * delta; owed_ >= 1; --owed_)
            emit();
        elapsed_ += delta;
        emitting_ = style.duration == 0 || elapsed_ < style.duration;
    }
    for (Particle& particle : flying_) {
        particle.velocity -= (particle.velocity * style.drag + Vec2(0, style.gravity)) * delta;
        particle.place += particle.velocity * delta;
        particle.age += delta;
    }
    std::erase_if(flying_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::emit() {
    Random& random = object().stage().decorRandom;
    const auto draw = [&](Between between) { return random.range(between.low, between.high); };
    const auto pick = [&](const auto& choices) {
        return choices.at(random.range(0, static_cast<int>(choices.size())));
    };
    // A direction of 90 with a spread of 60 gives angles from 60 to 120.
    const Vec2 way = heading(style.direction + style.spread * draw({-0.5f, 0.5f}));
    const Sprite picture = pick(style.sprites);
    // Those with one picture stay together, so that they are drawn in one go.
    flying_.insert(std::ranges::find(flying_, picture, &Particle::sprite),
                   {.sprite = picture,
                    .color = pick(style.colors),
                    .place = style.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
                    .velocity = way * draw(style.speed),
                    .size = draw(style.size),
                    .spin = draw(style.spin),
                    .life = draw(style.life)});
}

void Particles::draw(Painter& painter, const Brush& brush) const {
    constexpr float PopShare = 0.15f; // of its life, in which a particle grows from nothing
    constexpr float FadeShare = 0.35f;
    for (const Particle& particle : flying_) {
        const float lived = particle.age / particle.life;
        // With a size of 40 and a growth of 0.5, a particle halfway through its life is 40 * 0.75
        // = 30 wide.
        const float width = particle.size * glm::mix(1.f, style.growth, lived) * glm::min(lived / PopShare, 1.f);
        Brush own = brush;
        // Shifting before turning makes the particle spin about its own centre, not about the
        // object.
        own.toScreen = glm::rotate(glm::translate(brush.toScreen, Vec3(particle.place, 0)),
                                   glm::radians(particle.spin * particle.age), Vec3(0, 0, 1));
        own.color *= particle.color;
        // Full until 65% of the life has passed, then falling evenly to 0 at its end.
        own.color.a *= glm::min((1 - lived) / FadeShare, 1.f);
        const Vec2 shape = particle.sprite.size();
        // Scaling both sides by one factor keeps the proportions: a 64 by 32 sprite at width 40 is
        // 20 high.
        painter.rectangle(own, particle.sprite, Rect::around(Vec2(0), shape * (width / shape.x)));
    }
}

} // namespace plombix
