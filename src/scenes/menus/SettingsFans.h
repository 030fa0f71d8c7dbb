#pragma once

#include "engine/Engine.h"

namespace plombix {

// The gear in the top left corner, and the buttons that hide behind it.

// Music, and under the gear the way into the grown-ups' corner.
void titleFan(Object& parent, Action openGrownUpsCorner);

// Home, music and rate. Open, it reaches this far to the right along the top, where a title must begin.
void spreadingFan(Object& parent);
inline constexpr float PastSpreadingFan = -70;

// Home and music, straight down.
void droppingFan(Object& parent);

} // namespace plombix
