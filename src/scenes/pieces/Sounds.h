#pragma once

#include "engine/Scenes.h"

namespace plombix {

void soundController(Scene& scene);

} // namespace plombix
