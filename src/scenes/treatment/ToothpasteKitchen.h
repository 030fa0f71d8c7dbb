#pragma once

#include "engine/Engine.h"

namespace plombix {

// The hidden panel in which the paste for that brush is mixed.
Object& toothpasteKitchen(Object& parent, Object& brush);

} // namespace plombix
