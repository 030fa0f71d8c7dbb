/*
 * Holds the pieces that the stages of the golden-tooth panel share: slides, the fade below the
 * tray, rings, sparks and the common outfit of a tool. `equip` ties a tool's pointer events,
 * collider, hint, fade and pick-up sound together, and the stages then add pictures with `handle`.
 */
#include "scenes/procedures/golden/GoldBench.h"

#include "core/SoundController.h"
#include "scenes/pieces/Effects.h"

namespace plombix {

PositionTween& slideUp(Object& object, float duration) {
    // The present place becomes the end of the slide, so the object must be put in position before
    // this call.
    const Vec2 place(object.localPosition);
    auto& slide = object.attach<PositionTween>(place - Vec2{0, 400}, place, duration);
    slide.ease = Ease::OutQuad;
    slide.rewind();
    return slide;
}

void fadeBelowTheTray(Object& object) {
    constexpr float Bottom = -Screen::Reference.y / 2;
    fadeWith(object, [&object] {
        // Fully visible down to the bottom edge of the reference screen, half faded 80 below it
        // and gone at 160. While pressed, the object stays visible wherever it is.
        return pointer().pressed() == &object ? 1 : glm::smoothstep(Bottom - 160, Bottom, object.position().y);
    });
}

Image& benchRing(Object& parent, Vec2 at, float diameter) {
    Image& ring = turningRing(parent, at, diameter);
    ring.setSprite(sprite("golden/ring"));
    return ring;
}

Particles& goldSparks(Object& parent, Vec2 at) {
    return effect(parent, "Sparks", at,
                  {.sprites = {sprite("fx/sparkle"), sprite("fx/star"), sprite("fx/dot")},
                   .colors = {White, palette::Yellow, rgb(0xfff3ad), palette::Orange},
                   .burst = 9,
                   .speed = {220, 520},
                   .life = {0.3f, 0.6f},
                   .size = {18, 40},
                   .spin = {-300, 300},
                   .gravity = 900,
                   .drag = 1.5f,
                   .playsWhenShown = false})
        .setActive(true)
        .get<Particles>();
}

void equip(GoldsmithTool& tool, Vec2 tip, float reach, const std::string& target) {
    Object& object = tool.object();
    // Read once, so the tool must already be at its home.
    tool.returningPos = Vec2(object.localPosition);
    tool.toolScale = pulse(object);
    // The box spans origin and tip with half of `reach` to spare on every side. For a tip at (-62,
    // 108) and a reach of 50 it is 112 by 158, centred on (-31, 54).
    tool.toolCollid = object.attach<Collider>(glm::abs(tip) + reach, tip / 2.f);
    tool.toolCollid->setEnabled(false);

    auto& pointerTarget = object.attach<PointerTarget>();
    pointerTarget.onBeginDrag = action(tool, &GoldsmithTool::BeginDrag);
    pointerTarget.onDrag = action(tool, &GoldsmithTool::Drag);
    pointerTarget.onUp = action(tool, &GoldsmithTool::PointerUp);
    turnHint(object, target).condition = [&tool] { return tool.isWaiting(); };
    fadeBelowTheTray(object);
    cue(
        object, [&tool] { return tool.isHeld(); }, [] { sound().PlayButtonTapSound(); });
}

void whirWhileHeld(const GoldBench& bench, const GoldsmithTool& tool) {
    cue(
        bench.tray, [&tool] { return tool.isHeld(); }, [] { sound().PlayTeethCleaningSound(); },
        [] { sound().StopTeethCleaningSound(); });
}

Image& handle(Object& tool, const std::string& spriteName, Vec2 at) {
    Image& image = picture(tool, spriteName, at);
    image.takesHits = true;
    return image;
}

} // namespace plombix
