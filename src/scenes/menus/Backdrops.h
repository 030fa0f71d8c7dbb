#pragma once

#include "engine/Engine.h"

namespace plombix {

// The meadow in front of the clinic, under drifting clouds.
void meadow(Object& parent);

// A pale wall with rising bubbles, for screens that are mostly cards.
void bubbleWall(Object& parent);

// Light that turns slowly behind whatever is made next.
Object& sunRays(Object& parent, Vec2 at);

// The mascot, a germ that it cannot catch, and twinkling stars. It is made hidden and covers the whole screen.
Object& loadingPanel(Object& parent);

} // namespace plombix
