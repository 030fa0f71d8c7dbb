#pragma once

#include "engine/Engine.h"

namespace plombix {

// Hidden. It frames the patient's clean smile rather than covering it.
Object& finalPopup(Object& parent, Action onDone);

} // namespace plombix
