#pragma once

#include "engine/Engine.h"

namespace plombix {

// The upper and the lower teeth, each from left to right as the player sees them.
enum class Tooth { U0, U1, U2, U3, U4, U5, U6, U7, L0, L1, L2, L3, L4, L5, L6, L7 };
inline constexpr size_t ToothCount = 16;

inline constexpr Vec2 MouthCentre{0, -135}; // on the screen

// Places in the mouth's own space.
inline constexpr Vec2 Nose{0, 250};
inline constexpr Vec2 Puddle{0, -62};

Vec2 placeOf(Tooth tooth);
Vec2 rootOf(Tooth tooth); // the middle of the half at the gum
Vec2 edgeOf(Tooth tooth); // the middle of the biting half

// Adds the sixteen healthy teeth, in the order of `Tooth`.
std::array<Object*, ToothCount> addTeeth(Object& mouth);

} // namespace plombix
