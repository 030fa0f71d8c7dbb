#pragma once

#include "engine/Engine.h"

namespace plombix {

// The trace on the heart machine's screen.
class HeartbeatAnimation : public Script {
public:
    Sprite spriteOfHeartbeat1;
    Sprite spriteOfHeartbeat2;

private:
    void onStart() override { start(beat()); }
    Routine beat();
};

} // namespace plombix
