#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// The oxygen cylinder and the water suction, on their dishes beside the patient's chin.
void addSideTools(TreatmentRoom& room, Scene& scene);

} // namespace plombix
