/*
 * Builds the common frame of a mini game: a hidden root with a backdrop and a body of scale 0. A
 * tween grows the body, and a small script turns the body's scale into the backdrop's opacity, so
 * that nothing else has to fade it.
 */
#include "scenes/treatment/MiniGame.h"

#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Widgets.h"

namespace plombix {

namespace {

class FadesWithSize : public Script {
public:
    Ref<Object> body;

private:
    // `OutBack` carries the scale slightly above 1 before it settles, and the clamp holds the
    // opacity at 1 meanwhile.
    void onLateFrame() override { object().opacity = glm::clamp(body->localScale.x, 0.f, 1.f); }
};

} // namespace

MiniGame::MiniGame(Object& parent, const std::string& name, const std::string& backdropSprite)
    : root(parent.add(name).setActive(false)), background(backdrop(root, backdropSprite).object()),
      body(root.add("Body").setScale(0)) {
    pressable(background.get<Image>());
    effect(background, "Drift", Vec2(0),
           {.sprites = {sprite("fx/bubble"), sprite("fx/sparkle"), sprite("fx/dot")},
            .colors = {rgb(0xffffff, 0.35f), rgb(0x8fe3ff, 0.35f)},
            .burst = 24,
            .rate = 8,
            .area = Screen::Largest,
            .spread = 40,
            .speed = {15, 45},
            .life = {3, 6},
            .size = {24, 70}})
        .setActive(true);
    background.opacity = 0;
    background.attach<FadesWithSize>().body = body;
    body.attach<ScaleTween>(0, 1, 0.7f).ease = Ease::OutBack;
}

} // namespace plombix
