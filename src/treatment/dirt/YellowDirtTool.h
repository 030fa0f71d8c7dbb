#pragma once

#include "treatment/dirt/SpotTool.h"

namespace plombix {

// The laser. It flashes three yellow spots away and then calls for the second tool bar.
class YellowDirtTool : public SpotTool {
public:
    static constexpr Vec2 RestingPlace{100, 30};

    Sprite sprite1; // beam off
    Sprite sprite2; // beam on

    YellowDirtTool() { answers("CantIntract", &YellowDirtTool::CantIntract); }

    void CantIntract() { freeze(); }
    void ObjectPointerDown();
    void ObjectDrag() { followWhileFree(); }
    void ObjectPointerUp() { release(); }

private:
    void onStart() override;
    void onContactEnter(Collider& other) override;
    Routine ScratchE();
    Routine MoveBackE() override;

    Vec3 scale{1};
};

} // namespace plombix
