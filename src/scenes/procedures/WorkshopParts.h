#pragma once

#include "scenes/procedures/Workshop.h"

// What the replacement and crown workshops share.
namespace plombix {

// The inside of the mouth with that gum, filling the workshop's view.
Object& mouthCloseUp(Workshop& shop, const std::string& gumSprite);

// Has the tool pulse, and a hand show the way to the target of that name or tag, whenever it lies ready.
void showTurn(Workshop& shop, Object& tool, const std::string& target);

// One puff of sparkles for each `play`.
Particles& sparkleBurst(Object& parent, Vec2 at, Vec2 area = Vec2(90));

} // namespace plombix
