#pragma once

#include "treatment/face/SetExpression.h"

namespace plombix {

// A hidden face, without its mouth, that blinks, beams and winces.
SetExpression& livingFace(Object& parent, int patient);

} // namespace plombix
