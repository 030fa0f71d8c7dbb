#pragma once

#include "engine/Engine.h"

namespace plombix {

// The filler: two seconds on a cavity close it. It hurts more from level to level, so it needs its pauses.
class HoleFillScript : public Script {
public:
    Ref<Particles> particle;
    Ref<Object> circle;

private:
    void onFrame() override;
    void onLateFrame() override;
    void onDisable() override;
    bool fill();

    bool playParticle = false;
    bool playedOnce = false;
};

} // namespace plombix
