/*
 * Works in two stages split by isFirst: a tap opens the panel and starts a timer, and once that
 * timer has cleared the flag, drags are accepted. Each cleaned stain reports through
 * OneTeethProcess, and the fourth report sends the brush home and passes the turn on.
 */
#include "treatment/kitchen/TeethBrushTool.h"

namespace plombix {

void TeethBrushTool::ObjectPointerDown() {
    if (!isFirst || !mayHandle())
        return;
    _gameplayMainManager->toolSelected = true;
    toothPastePanel->setActive(true);
    sound().PlayButtonTapSound();
    sound().PlayPopupWooshSound();
    _gameplayMainManager->DisableGreenOxygen();
    pulse(false);
    callLater("SetToothpaste", 4);
}

void TeethBrushTool::SetToothpaste() {
    isFirst = false;
    imgOfTool->setSprite(spriteOfStationaryTool);
}

void TeethBrushTool::ObjectBeginDrag() {
    if (isFirst || !mayHandle())
        return;
    takeHits(false);
    takeUp();
    object().setScale(0.6f);
}

void TeethBrushTool::ObjectPointerUp() {
    if (!isFirst && mayHandle()) {
        putDown();
        pulse(true);
    }
    start(reset());
}

void TeethBrushTool::onContactEnter(Collider& other) {
    if (other.tag() != "TeethYellownessCollider")
        return;
    object().setParent(*moveableParent);
    imgOfTool->setSprite(spriteOfMovableTool2);
    // A fallSilent still waiting from the last stain is cancelled, or it would cut the sound in
    // the middle of this one. The test after it keeps a sound that is already playing from
    // starting over.
    stop("silence");
    if (!sound()._teethBrush->isPlaying())
        sound().PlayTeethBrushSound();
}

void TeethBrushTool::onContactExit(Collider& other) {
    if (other.tag() == "TeethYellownessCollider")
        start(fallSilent(), "silence");
}

// The sound carries on across the gaps between the stains.
Routine TeethBrushTool::fallSilent() {
    co_await seconds(1);
    sound().StopTeethBrushSound();
}

Routine TeethBrushTool::OneTeethProcessE() {
    constexpr int Stains = 4;
    // Each cleaned stain is followed by a second without contacts, the last one too, before the
    // count is checked.
    seekContacts(false);
    co_await seconds(1);
    seekContacts(true);
    canMove = true;
    if (++processedTeethCount == Stains) {
        start(MoveBackE());
        start(reset());
    }
}

Routine TeethBrushTool::MoveBackE() {
    canMove = false;
    tween(object()).rotateTo(RestingAngle, local(0.5f));
    putDown();
    co_await seconds(MyConstants::moveBackSpeedMain);
    sound().PlayDoneEffectSound();
    pulse(false);
    // The scrubbing sound may still be waiting for fallSilent, so it is ended here before the turn
    // passes on.
    sound().StopTeethBrushSound();
    _gameplayMainManager->NextTool();
}

} // namespace plombix
