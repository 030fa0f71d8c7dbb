#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// The two go together, in this order. The first brings the crooked front teeth that the second straightens.
void bracesCream(TreatmentRoom& room, Object& tool);
void braces(TreatmentRoom& room, Object& tool);

} // namespace plombix
