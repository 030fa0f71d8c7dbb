#pragma once

#include "engine/Engine.h"

namespace plombix {

// One task of the level on the HUD.
class TasksIcon : public Component {
public:
    Ref<Object> Tick;
    Ref<Text> teethNoX; // how many teeth are left
};

} // namespace plombix
