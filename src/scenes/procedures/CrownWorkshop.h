#pragma once

#include "procedures/crown/MoveTool.h"
#include "treatment/GameplayMainManager.h"

namespace plombix {

// The close-up in which a tooth is cut down and crowned. It is made hidden, and starts when it is shown.
Object& crownWorkshop(Object& parent, GameplayMainManager& manager);

// Lets a tool be carried from where it lies. It needs a picture, a trigger, and its held picture as first child.
MoveTool& crownDrag(Object& tool);

} // namespace plombix
