#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// Opens the puzzle when it is brought to the cracked tooth, and passes the turn on while the puzzle is still open.
class TeethPuzzleTool : public TrayTool {
public:
    static constexpr int TapTurn = 8; // at this place in the order of the tools, a tap is enough

    Ref<Object> hint;
    Ref<Object> teethPuzzlePanel;
    bool isClicked = false;

    void ObjectPointerDown() override;
    void ObjectBeginDrag();
    void ObjectPointerUp();

private:
    void onContactEnter(Collider& other) override;
    Routine MoveBackE();
};

} // namespace plombix
