#pragma once

#include "engine/Engine.h"

namespace plombix {

// The pain bar, with the sign that says when to let go. Gives the bar's fill.
Image& painBar(Object& hud);
// A card on which a hand acts it out: press, let go at the sign, wait, and press again.
void lettingGoLesson(Object& parent, Vec2 at);

} // namespace plombix
