#pragma once

#include "engine/Scenes.h"

namespace plombix {

// `Zarvento` with its managers, adapters and dialogs, set up from the settings file.
void advertComponent(Scene& scene);

} // namespace plombix
