#pragma once

#include "engine/host/Bitmap.h"

namespace plombix {

// A few big boxes in which the picture lets nothing through, from (0, 0) bottom left to (1, 1). They overlap, and run
// from tall to wide, so that together they fill most of a round shape too.
std::vector<Rect> solidParts(const Bitmap& picture);

} // namespace plombix
