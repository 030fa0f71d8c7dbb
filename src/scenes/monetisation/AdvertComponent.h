#pragma once

#include "engine/Scenes.h"

namespace plombix {

// `Zarvento` with its managers, adapters and dialogs, set up from the settings file.
void advertComponent(Scene& scene);

// Reads the settings file as the component does, and throws an EngineError at the first place that it could not use.
void checkAdvertSettings();

} // namespace plombix
