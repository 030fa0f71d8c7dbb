#pragma once

#include "procedures/replacement/TeethReplacement_ToolDrag.h"
#include "treatment/GameplayMainManager.h"

namespace plombix {

// The close-up in which a bad tooth is pulled and a new one set. It is made hidden, and starts when it is shown.
Object& replacementWorkshop(Object& parent, GameplayMainManager& manager);

// Lets a tool be carried from where it lies. It needs a picture, a trigger, and its held picture as first child.
TeethReplacement_ToolDrag& replacementDrag(Object& tool, Vec2 gripSize);

} // namespace plombix
