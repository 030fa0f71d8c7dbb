#pragma once

#include "engine/Engine.h"

namespace plombix {

// A plier over a bad tooth, about 240 wide and 420 high. A drag on the plier plucks the tooth.
Object& pluckDemo(Object& parent, Vec2 at);

} // namespace plombix
