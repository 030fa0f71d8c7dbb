#pragma once

#include "engine/Engine.h"

namespace plombix {

// Flourishes that tools, targets and panels share.

// Swells and settles, in 0.26 s.
Routine pop(Ref<Object> object);

// Fills the image in a hundred steps.
Routine fillUp(Ref<Image> image);

// Shows the effect for that long.
Routine showFor(Ref<Object> effect, float duration);

// Plays the effect from its start, even if it is already shown.
void replay(Object& effect);

// The patient's voice.
void cryOuch();
void maybeProtest(); // one time in two

} // namespace plombix
