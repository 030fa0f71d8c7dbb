/*
 * Runs two polishing passes. Contact raises the opacity of the spot and of the gold on the mop
 * until the pass ends; then the tool locks and goes home while a timer slides in and fills. A full
 * timer arms the tool again, and half a second later the pass is counted. The second count clears
 * the tools away and closes the panel.
 */
#include "procedures/golden/polishTool.h"

#include "core/MyConstants.h"
#include "core/SoundController.h"

namespace plombix {

void polishTool::onTakenUp() {
    stationary->takesHits = false;
    movable->takesHits = true;
    hint->setEnabled(true);
    showWorking(true);
}

void polishTool::onPutDown() {
    hint->setEnabled(false);
    showWorking(false);
    start(IE_ReturnTool());
    start(reset(stationary, movable));
}

void polishTool::showWorking(bool working) {
    polishToolMovableBackImg->setActive(working);
    movable->object().setActive(working);
    stationary->object().setActive(!working);
}

// A polisher that has been taken up again by then keeps its working look.
Routine polishTool::IE_ReturnTool() {
    co_await seconds(0.3f);
    if (isWaiting())
        showWorking(false);
}

void polishTool::onContactStay(Collider& other) {
    if (!canMove || other.tag() != "polishToolCollider")
        return;
    hint->setEnabled(false);
    alphaFadeIn += 0.07f;
    // Unlike alphaFadeIn, this is not set back after a pass, so the mop keeps its gold for the
    // second one.
    alphaFadeIn_Tool += 0.07f;
    other.object().get<Image>().color.a = std::min(alphaFadeIn, 1.f);
    movableToolChild->color.a = std::min(alphaFadeIn_Tool, 1.f);
    if (alphaFadeIn >= 1 - MyConstants::faintestSeen)
        finishPass(other);
}

void polishTool::finishPass(Collider& spot) {
    // One tween serves both passes, so it is rewound before it plays.
    auto& slideIn = timer->get<PositionTween>();
    slideIn.rewind();
    slideIn.playForward();
    lock();
    alphaFadeIn = 0;
    goHome();
    polishToolMovableBackImg->setActive(false);
    spot.setEnabled(false);
    spot.object().get<Image>().color.a = 1; // the pass may have begun on the other spot
    sound().PlayCreamSound();
    start(IE_ImgFillAmount());
}

Routine polishTool::IE_ImgFillAmount() {
    co_await seconds(0.7f);
    callEvery("ImgFillAmount", 0.01f, 0.03f);
}

// Steps of 0.01 every 0.03 seconds fill the image in about three seconds.
void polishTool::ImgFillAmount() {
    timerFill().fillAmount = fillAmount;
    fillAmount += 0.01f;
    if (fillAmount <= 1)
        return;
    cancelCalls("ImgFillAmount");
    tween(timer).moveTo(TimerParked, local(0.4f, Ease::OutBack));
    arm();
    fillAmount = 0;
    goldShade2->setActive(true);
    sound().PlayDoneEffectSound();
    start(ResetFillAmount());
}

Routine polishTool::ResetFillAmount() {
    co_await seconds(0.5f);
    timerFill().fillAmount = 0;
    if (++toolCount < 2)
        co_return;
    // ImgFillAmount armed the tool half a second ago, so it is locked again, and the hint is
    // hidden in case the tool was taken up meanwhile.
    lock();
    hint->setEnabled(false);
    timer->setActive(false);
    tween(smoothingToolGO).moveTo({-147, -400}, linear(0.5f));
    tween(object()).moveTo({161, -400}, linear(0.5f));
    sound().PlayGoodJobSound();
    co_await seconds(0.7f);
    _changeToothImage->GoldToothPanelDisable();
}

} // namespace plombix
