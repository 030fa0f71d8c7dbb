/*
 * Plays the stirring as one timed coroutine, started by a tap once canMove has been set from
 * outside. The paste fades in during the first 7 of the 8 seconds; then the stick moves aside, the
 * brush is enabled and the panel is switched off last.
 */
#include "treatment/kitchen/BowlStick.h"

#include "core/SoundController.h"

namespace plombix {

void BowlStick::onStart() {
    anim = get<Animator>();
    _tweenScale = get<ScaleTween>();
    _teethBrushTool = teethBrushGO->get<TeethBrushTool>();
    imgOfPaste = pasteGO->get<Image>();
    imgOfPaste->fadeTo(0, 0.1f);
}

void BowlStick::EnableStick() {
    tween(object()).moveTo(Vec3(InTheBowl, 1), linear(0.3f));
    _tweenScale->setEnabled(true);
}

void BowlStick::ObjectPointerDown() {
    if (!canMove)
        return;
    _tweenScale->setEnabled(false);
    object().setScale(0.8f);
    start(BowlStickE());
}

Routine BowlStick::BowlStickE() {
    // Cleared before the first wait, so that another tap cannot start the stirring again.
    canMove = false;
    imgOfPaste->fadeTo(1, 7);
    anim->play();
    for (int second = 0; second < 8; ++second) {
        sound().PlayCreamSound();
        co_await seconds(1);
    }
    anim->stop();
    tween(object()).moveTo({170, 40, 0}, local(1));
    tween(object()).rotateTo(320, local(1));
    co_await seconds(2);
    _teethBrushTool->EnableTween();
    tween(parent).moveTo({0, -100, 0}, linear(0.2f));
    co_await seconds(0.15f);
    // The long slide starts 0.05 seconds before the short dip would end.
    tween(parent).moveTo(SlidAway, linear(1));
    co_await seconds(1.2f);
    toothPastePanel->setActive(false);
}

} // namespace plombix
