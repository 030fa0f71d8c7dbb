#pragma once

#include "engine/Engine.h"

namespace plombix {

// Marks an object for whoever builds the scene.
class TempEditorMarkSceneScript : public Component {};

} // namespace plombix
