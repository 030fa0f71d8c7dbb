#pragma once

#include "engine/Engine.h"

namespace plombix {

// The grinder: takes the lumps off a corner tooth, one triangle a frame. It stings, but never loses the level.
class ShapeToolScript : public Script {
public:
    Ref<Particles> particle;
    Ref<Object> circle;

private:
    void onFrame() override;
    void onLateFrame() override;
    void onDisable() override;
    bool grind();

    bool playParticle = false;
    bool playedOnce = false;
    bool mainSoundPlayedOnce = false;
};

} // namespace plombix
