#pragma once

#include "treatment/tools/ReturningTool.h"

namespace plombix {

// Closes the wound with six stitches, which can all be made in one sweep, and then closes the popup.
class SewTool : public ReturningTool {
public:
    static constexpr int Stitches = 6;

    Ref<Image> imgCut;
    std::array<Sprite, Stitches> cutSprite; // the wound after each stitch
    std::array<Ref<Object>, Stitches> cutColliders;
    Ref<Object> finishParticle;

    SewTool() { answers("CanIntract", &SewTool::CanIntract); }

    void CanIntract();
    void ObjectPointerDown();
    void ObjectDrag();
    void ObjectPointerUp();

private:
    void onContactEnter(Collider& other) override;
    Routine CanMoveE();
    Routine MoveBackE() override;

    int stitchCount = 0;
};

} // namespace plombix
