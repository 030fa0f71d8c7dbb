#pragma once

#include "engine/space/Material.h"
#include "engine/space/Mesh.h"

namespace plombix {

enum class HairStyle { Tuft, Buns, Curls, Bob, Pigtails, Cap, Bald, Topknot };

// Fits a Head. Bands and caps take the `trim` colour.
Mesh hairModel(HairStyle style, Color hair, Color trim);
// The light on the top of that hair (or of a bald head), to be drawn flat and half clear over it.
Mesh hairGleam(HairStyle style);
// How the light falls on that hair.
Finish hairFinish(HairStyle style);

} // namespace plombix
