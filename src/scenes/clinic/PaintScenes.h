#pragma once

#include "engine/Engine.h"

namespace plombix {

class GameManager;

// For each tooth, a hidden grid on which the brush uncovers the chosen design, and the camera that films it.
void addPaintScenes(Object& parent, GameManager& game);

} // namespace plombix
