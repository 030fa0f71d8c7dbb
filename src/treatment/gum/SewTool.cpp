/*
 * Switches the stitch colliders on one after another: each contact shows the next picture of the
 * wound, enables the next collider and, after half a second, frees the needle. During that pause
 * canMove is off, so no contact counts, while isBegin remembers whether the finger is still down.
 */
#include "treatment/gum/SewTool.h"

namespace plombix {

void SewTool::CanIntract() {
    arm();
    cutColliders[0]->setActive(true);
}

void SewTool::ObjectPointerDown() {
    takeHits(false);
    if (!canMove)
        return;
    followFinger(BesideFinger);
    takeUp();
    object().setScale(1);
}

void SewTool::ObjectDrag() {
    if (isBegin && canMove)
        followFinger(BesideFinger);
}

void SewTool::ObjectPointerUp() {
    isBegin = false;
    if (canMove)
        letGo();
    start(reset()); // after every release, since every press deafens it
}

void SewTool::onContactEnter(Collider& other) {
    if (!canMove || other.tag() != "GumStitch")
        return;
    sound().PlayPuttingTeethBackSound();
    canMove = false;
    other.object().setActive(false);
    imgCut->setSprite(cutSprite[stitchCount]);
    // The count picks the picture before it is raised and the collider after: the first stitch
    // shows cutSprite[0] and opens cutColliders[1].
    if (++stitchCount == Stitches) {
        MoveBack();
        sound().PlayDoneEffectSound();
    } else {
        cutColliders[stitchCount]->setActive(true);
        start(CanMoveE());
    }
}

Routine SewTool::CanMoveE() {
    co_await seconds(0.5f);
    // A release during the pause skipped letGo, because canMove was off, so it is made good here.
    canMove = true;
    if (!isBegin) // the finger lifted meanwhile
        letGo();
}

Routine SewTool::MoveBackE() {
    replay(*finishParticle);
    co_await seconds(1);
    co_await parkAndSlideOut();
    nextTool->send("DisableGumInjuryPopup");
}

} // namespace plombix
