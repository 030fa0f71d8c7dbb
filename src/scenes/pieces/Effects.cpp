#include "scenes/pieces/Effects.h"

#include "scenes/pieces/Pictures.h"

namespace plombix {

Object& effect(Object& parent, const std::string& name, Vec2 at, ParticleStyle style) {
    Object& object = parent.add(name, at).setActive(false);
    object.attach<Particles>(std::move(style));
    return object;
}

Object& sparkles(Object& parent, Vec2 at, Vec2 area) {
    return effect(parent, "Sparkles", at,
                  {.sprites = {sprite("fx/sparkle"), sprite("fx/sparkle"), sprite("fx/star")},
                   .colors = {White, palette::Yellow, palette::Yellow, rgb(0x8fe3ff)},
                   .burst = 12,
                   .rate = 14,
                   .area = area,
                   .speed = {60, 220},
                   .life = {0.5f, 0.9f},
                   .size = {30, 60},
                   .spin = {-120, 120},
                   .drag = 2.5f});
}

Object& bubbles(Object& parent, Vec2 at, Vec2 area) {
    return effect(parent, "Bubbles", at,
                  {.sprites = {sprite("fx/bubble")},
                   .colors = {White, rgb(0xc9f1ff)},
                   .rate = 16,
                   .area = area,
                   .spread = 150,
                   .speed = {40, 120},
                   .life = {0.7f, 1.3f},
                   .size = {20, 46},
                   .growth = 1.4f,
                   .gravity = -70});
}

Object& confetti(Object& parent) {
    using namespace palette;
    Object& object = effect(parent, "Confetti", {0, 760},
                            {.sprites = {sprite("fx/confetti"), sprite("fx/confetti"), sprite("fx/star")},
                             .colors = {Blue, Mint, Green, Yellow, Orange, Pink, Purple},
                             .burst = 40,
                             .rate = 36,
                             .duration = 2.5f,
                             .area = {Screen::Largest.x, 300},
                             .direction = -90,
                             .spread = 50,
                             .speed = {200, 600},
                             .life = {2.6f, 3.6f},
                             .size = {30, 52},
                             .spin = {-260, 260},
                             .gravity = 260,
                             .drag = 0.6f,
                             .playsWhenShown = false});
    object.layer = Layer::Fade;
    return object.setActive(true);
}

} // namespace plombix
