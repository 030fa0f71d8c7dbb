#pragma once

#include "engine/Engine.h"

namespace plombix {

// Tells the player to let go shortly before the pain would lose the level, and for as long as it takes to ebb.
class PainWarning : public Script {
public:
    Ref<Object> sign;
    Ref<AudioSource> ouch;

private:
    void onLateFrame() override;
    void warn();

    float lastPain = 0;
};

} // namespace plombix
