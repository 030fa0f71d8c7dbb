#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// With two decayed teeth and their inner views.
void drill(TreatmentRoom& room, Object& tool);

} // namespace plombix
