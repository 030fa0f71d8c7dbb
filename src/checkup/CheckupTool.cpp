/*
 * Carries a tool between the tray and the patient. Dragging works only while the tool is on offer,
 * and touching its target clears canMove, which ends the drag and hands control to the derived
 * tool's dock(). The derived tool's own routine later calls goHome() and then passTheTurn(), which
 * asks the manager for the next tool.
 */
#include "checkup/CheckupTool.h"

#include "core/MyConstants.h"
#include "core/SoundController.h"

namespace plombix {

void CheckupTool::onStart() {
    _gameplayCommonManager = findScript<GameplayCommonManager>();
    imgOfTool = get<Image>();
    _boxCollider2D = get<Collider>();
    stationartyPos = object().localPosition;
}

void CheckupTool::ObjectBeginDrag() {
    if (!isOnOffer())
        return;
    imgOfTool->takesHits = false;
    tween(object()).stop(); // it may have been caught on its way home
    object().setPosition(pointer().position());
    setHeld(true);
    object().setScale(1);
}

void CheckupTool::ObjectDrag() {
    if (isOnOffer() && isBegin)
        object().setPosition(pointer().position());
}

void CheckupTool::ObjectPointerUp() {
    // A docked tool has canMove cleared, so lifting the finger after docking does not pull it off
    // the patient.
    if (isOnOffer()) {
        object().setParent(*stationaryParent);
        tween(object()).moveTo(stationartyPos, local(0.4f));
        setHeld(false);
    }
    // Hits return 0.7 s after the release, later than the end of the 0.4 s flight home.
    after(0.7f, [this] { imgOfTool->takesHits = true; });
}

// A quick hand can have the tool before the tray is up, and then it must not swell on the patient's face.
void CheckupTool::EnableTween() {
    _tweenScaleOfTool->setEnabled(canMove && !isBegin);
}

void CheckupTool::setHeld(bool held) {
    isBegin = held;
    showMovingLook(held);
    _boxCollider2D->setEnabled(held);
    hint->setActive(held);
    _tweenScaleOfTool->setEnabled(!held);
}

void CheckupTool::showMovingLook(bool moving) {
    imgOfTool->setEnabled(!moving);
    movingTool->setActive(moving);
}

void CheckupTool::onContactEnter(Collider& other) {
    if (!canMove || other.tag() != targetTag_)
        return;
    // Cleared before dock() runs, so a second contact is ignored and dock() is not entered twice.
    canMove = false;
    hint->setActive(false);
    other.setEnabled(false);
    dock(other.object());
}

void CheckupTool::sitOn(Object& parent, Vec2 at) {
    object().setParent(parent);
    object().setLocalPosition(at);
}

Routine CheckupTool::sparkle(float duration) {
    finishParticle->setActive(true);
    co_await seconds(duration);
    finishParticle->setActive(false);
}

Routine CheckupTool::goHome(Ease ease) {
    sound().PlayDoneEffectSound();
    tween(object()).rotateTo(0, local(0.5f));
    // stationartyPos is a local position, so the tray must be the parent again before the move
    // starts.
    object().setParent(*stationaryParent);
    tween(object()).moveTo(stationartyPos, local(MyConstants::moveBackSpeed, ease));
    _boxCollider2D->setEnabled(false);
    // Waits as long as the move lasts, so a caller that awaits this resumes with the tool back in
    // place.
    co_await seconds(MyConstants::moveBackSpeed);
}

void CheckupTool::passTheTurn() {
    _tweenScaleOfTool->setEnabled(false);
    _gameplayCommonManager->NextTool();
}

} // namespace plombix
