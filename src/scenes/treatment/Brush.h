#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// Four stained front teeth, the toothbrush and its kitchen.
void brush(TreatmentRoom& room, Object& tool);

} // namespace plombix
