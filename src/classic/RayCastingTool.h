#pragma once

#include "classic/Event.h"
#include "engine/Engine.h"

namespace plombix {

// The scaler: scrapes the dirt off a tooth, one triangle a frame, wherever it points.
class RayCastingTool : public Script {
public:
    static inline Event<> onHappy;

    Ref<Particles> particle, dirtparticle;
    Ref<Object> circle;

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onDisable() override;
    bool scrape();

    bool playParticle = false;
    bool playedOnce = false;
    bool mainSoundPlayedOnce = false;
};

} // namespace plombix
