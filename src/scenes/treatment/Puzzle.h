#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// A cracked tooth, and the jigsaw that mends it.
void puzzle(TreatmentRoom& room, Object& tool);

} // namespace plombix
