#pragma once

#include "classic/Event.h"
#include "classic/PointingTool.h"

namespace plombix {

// The scaler: scrapes the dirt off a tooth, one triangle a frame, wherever it points.
class RayCastingTool : public PointingTool {
public:
    using OnHappy = Event<>;
    static inline OnHappy onHappy;

    Ref<Particles> dirtparticle;

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void onWorkBegins() override;
    void onWorkEnds() override;
    bool scrape();

    bool mainSoundPlayedOnce = false;
};

} // namespace plombix
