#pragma once

#include "treatment/tools/ReturningTool.h"

namespace plombix {

// Soothes the wound with gel, and hands over to the needle.
class GumFillingTool : public ReturningTool {
public:
    static constexpr Vec2 Entrance{180, 256}; // where it flies when its bar is first shown

    Ref<Image> imgGel;
    Ref<Object> finishParticle;
    Ref<Object> hint;

    GumFillingTool() { answers("CanIntract", &GumFillingTool::CanIntract); }

    void CanIntract();
    void ObjectPointerDown();
    void ObjectDrag();
    void ObjectPointerUp();

private:
    void onStart() override { CanIntract(); }
    void onContactEnter(Collider& other) override;
    Routine MoveBackE() override;
};

} // namespace plombix
