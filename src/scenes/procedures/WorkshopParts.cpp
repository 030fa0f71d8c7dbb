#include "scenes/procedures/WorkshopParts.h"

#include "scenes/pieces/Effects.h"
#include "scenes/treatment/ToolPieces.h"

namespace plombix {

Object& mouthCloseUp(Workshop& shop, const std::string& gumSprite) {
    Object& mouth = picture(shop.view, "workshop/mouth").object();
    picture(mouth, gumSprite);
    return mouth;
}

void showTurn(Workshop& shop, Object& tool, const std::string& target) {
    const auto liesReady = [&tool] {
        return tool.tag != Untagged && pointer().pressed() != &tool && screen().view().contains(Vec2(tool.position()));
    };
    ScaleTween& swelling = pulse(tool, 1.1f);
    cue(tool, liesReady, action(swelling, &Component::setEnabled, true),
        action(swelling, &Component::setEnabled, false));
    turnHint(tool, target).object().setParent(shop.root); // the hand stays over whichever tool comes to the front
}

Particles& sparkleBurst(Object& parent, Vec2 at, Vec2 area) {
    auto& burst = sparkles(parent, at, area).setActive(true).get<Particles>();
    burst.style.duration = 0.6f;
    burst.style.playsWhenShown = false;
    return burst;
}

} // namespace plombix
