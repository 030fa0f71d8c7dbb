#pragma once

#include "engine/Engine.h"

namespace plombix {

// The tooth with the toothbrush, in the parts that move. It is 470 tall and blinks by itself.
struct Mascot {
    Object& root; // between its feet
    Object& body;
    Object& brushArm;
    Object& freeArm;
    Image& lamp; // the glow of the mirror on its forehead
};
Mascot mascot(Object& parent, Vec2 at);

// It hops from foot to foot, waving.
Clip marching(const Mascot& mascot);

} // namespace plombix
