#pragma once

#include "engine/Engine.h"

namespace plombix {

// Brings a particle effect in front of the scene.
class ParticleSortLayerScript : public Script {
public:
    Ref<Particles> particle;

private:
    void onStart() override { particle->object().layer = Layer::Foreground; }
};

} // namespace plombix
