#pragma once

#include "engine/Engine.h"

namespace plombix {

class GameManager;

// The twelve tooth positions with all that any task needs on them, and the materials of the tasks.
void addTeeth(Object& set, Object& effects, GameManager& game);

} // namespace plombix
