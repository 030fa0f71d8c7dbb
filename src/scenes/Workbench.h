#pragma once

#include "engine/Scenes.h"

namespace plombix {

// Off the player's path: the development aids, and the scripts that no other scene carries.
void buildWorkbench(Scene& scene);

} // namespace plombix
