/*
 * Adds the wood tool's handling and ending to the steps of Tweezers. Unlike the leaf tool, it
 * calls resetWithSideTools even when it may not be put down.
 */
#include "treatment/carry/TweezerWoodTool.h"

#include "core/MyUtils.h"
#include "core/Visit.h"
#include "treatment/face/CharacterEyebrow.h"

namespace plombix {

void TweezerWoodTool::ObjectBeginDrag() {
    takeHits(false);
    if (mayHandle())
        takeHold();
}

void TweezerWoodTool::ObjectPointerUp() {
    if (mayPutDown())
        letGo();
    resetWithSideTools();
}

Routine TweezerWoodTool::MoveBackE() {
    beginFinish();
    co_await showFor(finishParticle, 3);
    tween(object()).rotateTo(RestingAngle, local(0.5f));
    putDown();
    // The first wait follows putDown, the second lets the dish slide off before the closing sound.
    co_await seconds(MyConstants::moveBackSpeedMain);
    slideAway(dirtTray->object());
    co_await seconds(MyConstants::moveBackSpeedMain);
    sound().PlayDoneEffectSound();
    pulse(false);
    // The normal treatment and the career go on to the next tool; the others end here.
    if (MyUtils::GetBool(MyConstants::GAMEPLAY_NORMAL) || inCareer())
        _gameplayMainManager->NextTool();
    else
        _gameplayMainManager->GameFinished();
    CharacterEyebrow::instance->NormalExpression();
}

} // namespace plombix
