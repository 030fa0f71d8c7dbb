#pragma once

#include "treatment/kitchen/TeethBrushTool.h"

namespace plombix {

// A stain that the toothbrush rubs away. It counts the times the brush comes onto it, so only scrubbing helps.
class TeethYellowness : public Script {
public:
    Ref<Object> finishParticle;
    Ref<Object> teethBrushToolGO;
    Ref<Object> bubbleParticle;
    bool isFinished = false;

private:
    void onStart() override;
    void onContactEnter(Collider& other) override;
    void onContactExit(Collider& other) override;
    Routine TeethCleanE();
    Routine letFoamSettle();

    Ref<Image> imgOfGO;
    Ref<TeethBrushTool> _teethBrushTool;
    int collisionCount = 0;
    float imgAlpha = 1;
};

} // namespace plombix
