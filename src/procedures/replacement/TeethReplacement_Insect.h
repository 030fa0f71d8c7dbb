#pragma once

#include "engine/Engine.h"

namespace plombix {

// Crawls out of the emptied socket, and is tapped away. Its first child is its hint.
class TeethReplacement_Insect : public Script {
public:
    Ref<Particles> finishParticle;

    void OnClick();
    void Movement() { start(Insect_anim()); }

private:
    void onFrame() override;
    Routine Insect_anim();

    bool enable = true;
};

} // namespace plombix
