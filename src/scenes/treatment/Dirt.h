#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// Eight brown spots and the scrubber.
void scrubber(TreatmentRoom& room, Object& tool);

// Three green and three yellow spots, and a whole bar for them: the scraper, the decoy and the laser. They take no turn
// from the manager but hand over to each other, and the last calls for the second bar.
void dirtChain(TreatmentRoom& room, Bar bar);

} // namespace plombix
