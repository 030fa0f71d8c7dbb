#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// With the popup in which the wound gets its gel and stitches.
void gumProbe(TreatmentRoom& room, Object& tool);

} // namespace plombix
