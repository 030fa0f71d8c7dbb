#pragma once

#include "engine/Scenes.h"

namespace plombix {

// Every scene of the game. The first two are also loaded by index.
std::vector<SceneEntry> sceneList();

} // namespace plombix
