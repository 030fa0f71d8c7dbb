/*
 * Declares the setup of the syringe on a given tool.
 */
#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

void injection(TreatmentRoom& room, Object& tool);

} // namespace plombix
