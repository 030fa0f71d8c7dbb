#pragma once

#include "engine/Engine.h"

namespace plombix {

class GameManager;

// Where a level is played: the patient in the chair, the teeth and the tools. All of it comes and goes with the
// treatment camera, so no tool works unseen.
void addCloseUp(Scene& scene, GameManager& game);

} // namespace plombix
