#pragma once

#include "engine/Engine.h"

namespace plombix {

// The wall and floor behind the check-up and the treatments.
Object& surgeryWalls(Object& parent);

} // namespace plombix
