#pragma once

#include "engine/space/Mesh.h"

namespace plombix {

// The dentist's chair of a shop design, standing on the origin and facing -z.
Mesh chairModel(int design);

} // namespace plombix
