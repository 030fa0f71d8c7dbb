#pragma once

#include "engine/Engine.h"

namespace plombix {

// A tool that works on whatever it points at while the finger is down. Its effects run for as long as it does.
class PointingTool : public Script {
public:
    Ref<Particles> particle;
    Ref<Object> circle; // the cursor ring

protected:
    void onLateFrame() override;
    void onDisable() override;

    // What else is seen and heard.
    virtual void onWorkBegins() = 0;
    virtual void onWorkEnds() {}

    bool playParticle = false; // it has worked in this frame

private:
    void runEffects(bool on);

    bool playedOnce = false; // the effects are running
};

} // namespace plombix
