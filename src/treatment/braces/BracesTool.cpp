/*
 * Drags a brace to a tooth, hides the tool while the tooth shows its own brace, and brings it back
 * for the second tooth. After that one it passes the turn on and ends the treatment.
 */
#include "treatment/braces/BracesTool.h"

namespace plombix {

void BracesTool::ObjectBeginDrag() {
    if (!mayHandle())
        return;
    grab();
    followFinger(AboveFinger);
    showHints(true);
}

void BracesTool::onContactEnter(Collider& other) {
    if (other.tag() != "BracesCollider")
        return;
    dock();
    imgOfTool->setEnabled(false); // the tooth's own brace takes its place
    tween(object()).moveTo(other.object().localPosition, local(1));
    start(MoveBackE());
}

Routine BracesTool::MoveBackE() {
    co_await seconds(1);
    putDown();
    straighten();
    co_await seconds(0.5f);
    imgOfTool->setEnabled(true);
    co_await seconds(1);

    if (count < 2) {
        readyForSecondTooth();
    } else {
        // These 2 seconds follow 2.5 of waiting, so the treatment ends after the tooth has
        // straightened, about 3.7 seconds from contact.
        co_await showFor(finishParticle, 2);
        _gameplayMainManager->NextTool();
        sound().PlayDoneEffectSound();
        GamePlayEnd();
    }
    _gameplayMainManager->enableSideToolRaycasts();
}

} // namespace plombix
