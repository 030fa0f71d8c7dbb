/*
 * Runs the scrubber between hand and tray. While it is held, a repeated call to Animate switches
 * between its two moving sprites; a release stops this and schedules SetCorrectSprite. That method
 * judges the work: once enough spots are counted it starts MoveBackE, which ends the game in
 * career mode or else asks for the next tool.
 */
#include "treatment/dirt/BrownDirtRemoverTool.h"

#include "core/Visit.h"

namespace plombix {

BrownDirtRemoverTool::BrownDirtRemoverTool() {
    answers("Animate", &BrownDirtRemoverTool::Animate);
    answers("SetCorrectSprite", &BrownDirtRemoverTool::SetCorrectSprite);
}

void BrownDirtRemoverTool::ObjectBeginDrag() {
    if (!mayHandle())
        return;
    sound().PlayTeethCleaningSound();
    takeUp({0.7f, 0.8f});
    hintParent->setActive(true);
    callEvery("Animate", 0.1f, 0.2f);
    _gameplayMainManager->ZoomInMouth();
}

void BrownDirtRemoverTool::ObjectPointerUp() {
    takeHits(false);
    if (mayHandle()) {
        cancelAllCalls();
        // A ToolAnimationE still in its 0.1 s wait would otherwise put a moving sprite back over
        // the resting one.
        stopAllRoutines();
        putBack(*hintParent);
        sound().StopTeethCleaningSound();
        // This must come after cancelAllCalls, which would drop it along with the repeating
        // Animate.
        callLater("SetCorrectSprite", 0);
        _gameplayMainManager->ZoomOutMouth();
    }
    resetWithSideTools();
}

void BrownDirtRemoverTool::MoveBack() {
    SetCorrectSprite();
    if (proccessedDirtCount < EnoughSpots) // otherwise it is finishing already
        start(MoveBackE());
    sound().StopTeethCleaningSound();
}

void BrownDirtRemoverTool::onContactEnter(Collider& other) {
    if (other.tag() == "BrownDirtCollider")
        _gameplayMainManager->toolSelected = true;
}

Routine BrownDirtRemoverTool::ToolAnimationE() {
    imgOfTool->setSpriteAtNativeSize(spriteOfMovableTool);
    co_await seconds(0.1f);
    imgOfTool->setSpriteAtNativeSize(spriteOfMovableTool2);
}

void BrownDirtRemoverTool::SetCorrectSprite() {
    imgOfTool->pivot = Centre;
    imgOfTool->setSpriteAtNativeSize(spriteOfStationaryTool);
    seekContacts(false);
    // Seven spots are enough here, so letting go at seven finishes the work, while a player who
    // keeps scrubbing is released at the eighth.
    if (proccessedDirtCount >= EnoughSpots)
        start(MoveBackE());
}

Routine BrownDirtRemoverTool::MoveBackE() {
    _gameplayMainManager->ZoomOutMouth();
    canMove = false;
    co_await showFor(finishParticle, 2);
    sound().PlayDoneEffectSound();
    pulse(false);
    if (inCareer())
        _gameplayMainManager->GameFinished();
    else
        _gameplayMainManager->NextTool();
}

} // namespace plombix
