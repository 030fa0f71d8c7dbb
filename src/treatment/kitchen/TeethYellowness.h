#pragma once

#include "engine/Engine.h"

namespace plombix {

// A stain that the toothbrush rubs away. It counts the times the brush comes onto it, so only scrubbing helps.
class TeethYellowness : public Script {
public:
    Ref<Object> finishParticle;
    Ref<Object> teethBrushToolGO;
    Ref<Object> bubbleParticle;
    bool isFinished = false;

private:
    void onStart() override { imgOfGO = get<Image>(); }
    void onContactEnter(Collider& other) override;
    void onContactExit(Collider& other) override;
    Routine TeethCleanE();
    Routine letFoamSettle();

    Ref<Image> imgOfGO;
    int collisionCount = 0;
    float imgAlpha = 1;
};

} // namespace plombix
