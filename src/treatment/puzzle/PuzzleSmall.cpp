/*
 * Lets a piece be dragged until it meets the slot of its own name, where it becomes the slot's
 * child and reports to the manager. Once that contact has cleared canMove, the drag and release
 * handlers no longer move the piece. Its collider is switched on by a drag, and off by the release
 * or the fit.
 */
#include "treatment/puzzle/PuzzleSmall.h"

#include "core/SoundController.h"
#include "treatment/tools/ToolMotions.h"

namespace plombix {

void PuzzleSmall::onStart() {
    imgOfTool = get<Image>();
    _boxCollider2D = get<Collider>();
    stationartyPos = object().localPosition;
    _puzzleManager = puzzleManagerGO->get<PuzzleManager>();
}

void PuzzleSmall::ObjectBeginDrag() {
    if (!canMove)
        return;
    imgOfTool->takesHits = false;
    sound().PlayButtonTapSound();
    object().setPosition(pointer().position());
    imgOfTool->setSpriteAtNativeSize(spriteOfMovableTool);
    _boxCollider2D->setEnabled(true);
}

void PuzzleSmall::ObjectDrag() {
    if (canMove)
        object().setPosition(pointer().position());
}

void PuzzleSmall::ObjectPointerUp() {
    if (canMove) {
        tween(object()).moveTo(stationartyPos, local(0.4f));
        imgOfTool->setSpriteAtNativeSize(spriteOfStationaryTool);
        _boxCollider2D->setEnabled(false);
    }
    // The 0.7 seconds outlast the flight home of 0.4, so a piece still on its way back from a drag
    // cannot be caught.
    after(0.7f, [this] { imgOfTool->takesHits = true; });
}

void PuzzleSmall::onContactEnter(Collider& other) {
    if (other.tag() != "PuzzleBig" || other.object().name != object().name)
        return;
    canMove = false;
    object().setParent(other.object());
    other.setEnabled(false);
    _boxCollider2D->setEnabled(false);
    // The slot is already the parent, so zero means the slot's own origin.
    tween(object()).moveTo(Vec3(0), local(0.2f));
    sound().PlayPuttingTeethBackSound();
    start(PuzzleAttachE());
}

Routine PuzzleSmall::PuzzleAttachE() {
    // The snap takes 0.2 seconds and must be over before the pop; the piece is counted after both.
    co_await seconds(0.4f);
    co_await pop(object());
    _puzzleManager->PuzzleComplete();
}

} // namespace plombix
