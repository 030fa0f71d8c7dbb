#pragma once

#include "engine/Engine.h"

namespace plombix {

// Keeps a tool's model from sinking into lips and cheeks. It does not turn with its holder, and is brought toward the
// camera and shrunk by the same share, so that it seems to stay where its parent is.
class HeldInFront : public Script {
    void onLateFrame() override;
};

} // namespace plombix
