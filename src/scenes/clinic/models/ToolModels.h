#pragma once

#include "engine/space/Mesh.h"

// The clinic's tools stand upright, with the tip at the origin and the handle below it.
namespace plombix {

Mesh scalerModel();
Mesh fillerModel();
Mesh grinderModel();
Mesh grinderDiscModel();
Mesh paintBrushModel();
Mesh bracketWandModel();

// One half of the pliers, about their joint: the jaw to the right, the handle to the left.
Mesh plierHalfModel();
inline constexpr Vec3 PlierJoint{0, -0.72f, 0};

} // namespace plombix
