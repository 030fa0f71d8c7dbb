#pragma once

#include "engine/Math.h"
#include "engine/space/Listed.h"

namespace plombix {

// Shines along its object's z, from infinitely far. The one that was switched on last lights everything.
class Light : public Listed<Light> {
public:
    Color shade{0.88f, 0.82f, 0.9f, 1}; // multiplies the side that it does not reach
};

} // namespace plombix
