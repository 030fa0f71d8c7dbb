#pragma once

#include "engine/space/Mesh.h"

namespace plombix {

enum class HairStyle { Tuft, Buns, Curls, Bob, Pigtails, Cap, Bald, Topknot };

// Fits a Head. Bands and caps take the `trim` colour.
Mesh hairModel(HairStyle style, Color hair, Color trim);

} // namespace plombix
