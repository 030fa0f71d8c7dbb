#pragma once

#include "engine/Engine.h"

namespace plombix {

// The laser itself. The germs do the work; it goes home, even out of the finger, when the third has gone.
class TeethReplacement_Laser1 : public Script {
    void onFrame() override;
};

} // namespace plombix
