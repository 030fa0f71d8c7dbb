#pragma once

#include "menus/career/CareerModeSelection.h"

namespace plombix {

// All three are made hidden.

// The main menu's map of the eight levels.
CareerModeSelection& careerLevelPopup(Object& parent);

// The end of a career level. Its scene needs a fade.
Object& careerEndPopup(Object& parent);

// The check-up's greeting for a patient's first career visit.
Object& firstVisitPopup(Object& parent);

} // namespace plombix
