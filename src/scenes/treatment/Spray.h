/*
 * Sets up the spray bottle, its target and its mist.
 */
#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

void spray(TreatmentRoom& room, Object& tool);

} // namespace plombix
