#pragma once

#include "checkup/CheckupTool.h"

namespace plombix {

// The last tool, the blood-pressure cuff: once on the arm it must be pumped six times.
// The first child of its moving look is the squeezed picture.
class StethoTool : public CheckupTool {
public:
    static constexpr Vec2 Docked{-100, 0}; // under its target
    static constexpr Vec2 TransImgPlace{1, -307};
    static constexpr float MachineParkedX = 450;

    Ref<Object> stethoMachine;
    Ref<Object> niddleOfStethoMachine;
    Ref<Object> transImg; // shows where to press; it joins the cuff on docking
    Ref<Object> transImgparent;

    StethoTool() : CheckupTool(4, "StethoToolCollider") { answers("EnablePress", &StethoTool::EnablePress); }

    bool wantsPresses() const { return isCollided && !toolProcessed; }
    bool isSqueezed() const { return movingTool->child(0).activeSelf(); }

    void ObjectPointerDown();
    void pointerup();
    void EnablePress() { canPress = true; }

private:
    void dock(Object& target) override;
    void showSqueezed(bool squeezed);
    Routine MoveBackE();

    bool isCollided = false;
    int pressCount = 0;
    bool toolProcessed = false;
    bool canPress = true;
};

} // namespace plombix
