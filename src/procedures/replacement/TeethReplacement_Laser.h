#pragma once

#include "engine/Engine.h"

namespace plombix {

// One germ. It shrinks for as long as the laser touches it. Its second child is its hint.
class TeethReplacement_Laser : public Script {
public:
    Ref<Object> germ;
    Ref<Image> beam;
    Ref<Particles> finishParticle;

private:
    void onContactEnter(Collider& other) override;
    void onContactStay(Collider& other) override;
    void onContactExit(Collider& other) override;
    void onDisable() override;
    void vanish();
    void steadyBeam();
    Routine LaserAnim();

    float scale = 1;
};

} // namespace plombix
