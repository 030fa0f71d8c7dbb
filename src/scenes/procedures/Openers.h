#pragma once

#include "scenes/treatment/TreatmentRoom.h"

// The tools of the bar that open a workshop, each with its ailing tooth and that workshop.
namespace plombix {

void crown(TreatmentRoom& room, Object& tool);
void replacement(TreatmentRoom& room, Object& tool);

} // namespace plombix
