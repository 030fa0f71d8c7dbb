#pragma once

#include "engine/Engine.h"

namespace plombix {

// Carries a tool of the crown workshop. An untagged tool stays put, and so does any while a side tool works.
class MoveTool : public Script {
public:
    Vec2 returnPosition{0};
    float beginRot = 0;
    float endRot = 0;
    std::vector<Ref<Image>> hints;

    MoveTool();

    void BeingDrag();
    void Drag();
    void EndDrag();

    // Sends a finished tool home and hands over to the next.
    void MoveBack();

    void ResetHints();
    void DisableHints();
    void ShowHints() { start(ShowHints_E()); }

private:
    void onStart() override;
    bool free() const;
    void goHome();
    void ChangeImages();
    void EnableTool() { canBegin = true; }
    Routine ShowHints_E();

    Ref<Object> movingTool;
    Ref<Object> toolParent;
    int childNo = 0;
    bool isFirstTime = false; // true once it has been taken up
    bool canBegin = true;
    bool canDrag = false;
};

} // namespace plombix
