#pragma once

#include "treatment/puzzle/PuzzleManager.h"

namespace plombix {

// A loose piece of the puzzle. It snaps into the slot that has its name.
class PuzzleSmall : public Script {
public:
    Sprite spriteOfMovableTool, spriteOfStationaryTool;
    bool canMove = true;
    Ref<Object> puzzleManagerGO;

    void ObjectBeginDrag();
    void ObjectDrag();
    void ObjectPointerUp();

private:
    void onStart() override;
    void onContactEnter(Collider& other) override;
    Routine PuzzleAttachE();

    Ref<Image> imgOfTool;
    Ref<Collider> _boxCollider2D;
    Vec3 stationartyPos{0};
    Ref<PuzzleManager> _puzzleManager;
};

} // namespace plombix
