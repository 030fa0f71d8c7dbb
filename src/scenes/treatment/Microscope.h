#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// Germs on the tongue, and the view in which they are tapped away.
void microscope(TreatmentRoom& room, Object& tool);

} // namespace plombix
