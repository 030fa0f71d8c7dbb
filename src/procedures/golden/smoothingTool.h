#pragma once

#include "procedures/golden/hintController.h"
#include "procedures/golden/polishTool.h"

namespace plombix {

// The file: it rubs three rough zones away, one after the other. Its object's tag, "1" to "3", names the zone in hand.
class smoothingTool : public GoldsmithTool {
public:
    static constexpr std::array ZoneTags{"smoothingToolCollider", "smoothingToolCollider2", "smoothingToolCollider3"};
    static inline PerRun<int> toolCount{0}; // the index of the zone in hand

    std::array<Ref<Image>, ZoneTags.size() + 1> goldToothBlockImg; // its shapes, from rough to finished
    Ref<hintController> _hintController;
    hintController::Hints hints; // one for each zone
    Ref<polishTool> _polishTool;
    Ref<Object> goldShade1;
    Ref<Animator> anim;
    Ref<Particles> filings;

    smoothingTool() : GoldsmithTool(0.4f) {}

private:
    void onStart() override;
    void onTakenUp() override;
    void onPutDown() override;
    void onTouch(Collider& other) override;
    void rub(Image& rough, Image& smoother);
    void finishZone(Image& rough);
    Routine IE_SmoothingToolReturn(bool hasWorkLeft);

    float alphaFadeOut = 1;
    float alphaFadeIn = 0; // never reset, so in the later zones the next shape is whole at once
};

} // namespace plombix
