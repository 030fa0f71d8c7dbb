/*
 * Adds the leaf tool's handling and ending to the steps of Tweezers, which calls MoveBackE after
 * the third leaf.
 */
#include "treatment/carry/TweezerLeafTool.h"

#include "core/Visit.h"
#include "treatment/face/CharacterEyebrow.h"

namespace plombix {

void TweezerLeafTool::ObjectBeginDrag() {
    if (!mayHandle())
        return;
    takeHold();
    object().setScale(0.8f);
}

void TweezerLeafTool::ObjectPointerUp() {
    // While a leaf is held, lifting the finger does nothing at all; LeafDropE later makes the same
    // two calls.
    if (!mayPutDown())
        return;
    letGo();
    resetWithSideTools();
}

Routine TweezerLeafTool::MoveBackE() {
    beginFinish();
    co_await showFor(finishParticle, 2);
    sound().PlayDoneEffectSound();
    putDown();
    co_await seconds(MyConstants::moveBackSpeed);
    slideAway(dirtTray->object());
    pulse(false);
    CharacterEyebrow::instance->NormalExpression();
    // Ends the career treatment here, whereas TweezerWoodTool passes the turn on in a career.
    if (inCareer())
        _gameplayMainManager->GameFinished();
    else
        _gameplayMainManager->NextTool();
}

} // namespace plombix
