/*
 * Furnishes a workshop that the caller passes in, with a mouth, a cue for the next tool and a
 * burst of sparkles. The cue pulses a tool while liesReady holds and stops when it is picked up,
 * moved or untagged.
 */
#include "scenes/procedures/WorkshopParts.h"

#include "scenes/pieces/Effects.h"
#include "scenes/treatment/ToolPieces.h"

namespace plombix {

namespace {

bool liesReady(Object& tool) {
    // Starts at the tool itself and ends past the topmost parent, so a tween on any carrier delays
    // the cue.
    for (Object* carrier = &tool; carrier; carrier = carrier->parent())
        if (tween(*carrier).busy())
            return false;
    return tool.tag != Untagged && pointer().pressed() != &tool && screen().view().contains(Vec2(tool.position()));
}

} // namespace

Object& mouthCloseUp(Workshop& shop, const std::string& gumSprite) {
    Object& mouth = picture(shop.view, "workshop/mouth").object();
    picture(mouth, gumSprite);
    return mouth;
}

void showTurn(Workshop& shop, Object& tool, const std::string& target) {
    ScaleTween& swelling = pulse(tool, 1.1f);
    cue(
        tool, [&tool] { return liesReady(tool); }, action(swelling, &Component::setEnabled, true),
        action(swelling, &Component::setEnabled, false));
    turnHint(tool, target).object().setParent(shop.root); // the hand stays over whichever tool comes to the front
}

Particles& sparkleBurst(Object& parent, Vec2 at, Vec2 area) {
    auto& burst = sparkles(parent, at, area).setActive(true).get<Particles>();
    burst.style.duration = 0.6f;
    // Being shown must not set it off; it waits for `play`.
    burst.style.playsWhenShown = false;
    return burst;
}

} // namespace plombix
