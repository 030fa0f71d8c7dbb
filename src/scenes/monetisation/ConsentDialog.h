#pragma once

#include "engine/Object.h"

namespace plombix {

// The first-run question, above everything else in its scene.
void consentDialog(Object& parent);

} // namespace plombix
