#pragma once

#include "engine/Engine.h"

namespace plombix {

class GameManager;

// The holder with the six tools. The paint scenes must be there already.
void addTools(Object& set, Object& effects, GameManager& game);

// Pliers whose jaws meet at the origin; their two halves are the children.
Object& addPliers(Object& parent);

} // namespace plombix
