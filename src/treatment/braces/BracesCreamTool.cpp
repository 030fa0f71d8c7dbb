/*
 * Drags the cream to a tooth, plays the squeeze there and brings the tool home. dock counts the
 * tooth, and MoveBackE uses that count to choose between another round and the next tool.
 */
#include "treatment/braces/BracesCreamTool.h"

namespace plombix {

void BracesCreamTool::ObjectBeginDrag() {
    if (!mayHandle())
        return;
    grab();
    showHints(true);
}

void BracesCreamTool::onContactEnter(Collider& other) {
    if (other.tag() != "BracesCreamCollider")
        return;
    _gameplayMainManager->toolSelected = true;
    dock();
    tween(object()).moveTo(other.object().localPosition - Vec3(90, 0, 0), linear(0.2f));
    tween(object()).rotateTo(330, local(1));
    start(MoveBackE());
}

Routine BracesCreamTool::MoveBackE() {
    co_await seconds(0.3f);
    imgOfTool->setSprite(spriteOfMovableTool2);
    co_await seconds(0.3f);
    imgOfTool->setSprite(spriteOfMovableTool);
    // Brings the stay to 2.6 seconds, longer than the 1.9 that BracesCreamCollider needs to show
    // its cream.
    co_await seconds(2);
    putDown();
    straighten();
    co_await seconds(0.5f);

    // dock has already counted this tooth: 1 means another round, 2 means done.
    if (count < 2) {
        readyForSecondTooth();
    } else {
        co_await showFor(finishParticle, 2);
        sound().PlayDoneEffectSound();
        _gameplayMainManager->NextTool();
    }
    _gameplayMainManager->toolSelected = false;
    _gameplayMainManager->enableSideToolRaycasts();
}

} // namespace plombix
