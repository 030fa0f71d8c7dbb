#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// The two go together, in this order: the cream makes the front teeth crooked, and the braces straighten them.
void bracesCream(TreatmentRoom& room, Object& tool);
void braces(TreatmentRoom& room, Object& tool);

} // namespace plombix
