/*
 * Brings the sucker to the mouth, where one routine times the sound, the two alternating pictures
 * and the shrinking water, and then frees the other tools.
 */
#include "treatment/tools/WaterMouthTool.h"

namespace plombix {

void WaterMouthTool::ObjectBeginDrag() {
    if (!mayTakeUp())
        return;
    takeHits(false);
    takeUp(Nozzle);
}

void WaterMouthTool::onContactEnter(Collider& other) {
    if (!canMove || other.tag() != "MouthWaterCollider")
        return;
    setWorking(true);
    object().setParent(*moveableParent);
    tween(object()).moveTo(WorkPlace, local(1));
    tween(object()).rotateTo(24, local(1));
    start(MoveBackE());
}

Routine WaterMouthTool::MoveBackE() {
    sound().PlayWaterSuckingSound();
    // The tween into the mouth takes this second, so the water starts to sink when the tool is in
    // place.
    co_await seconds(1);
    tween(mouthWaterGO).scaleTo(0, linear(5));
    // Eight gulps of 0.4 s make 3.2 s; with the 2 s below that is 5.2 s, so the water's 5 s tween
    // ends before the finishing effect shows.
    for (int gulp = 0; gulp < 8; ++gulp) {
        imgOfTool->setSprite(spriteAnim1);
        co_await seconds(0.2f);
        imgOfTool->setSprite(spriteAnim2);
        co_await seconds(0.2f);
    }
    sound().StopWaterSuckingSound();
    imgOfTool->setSprite(spriteOfStationaryTool);
    co_await seconds(2);
    co_await showFor(finishParticle, 3);

    straighten();
    putDown(Nozzle);
    co_await seconds(2);
    // The water is reset while the tools are still locked, so this one cannot be taken up halfway
    // through.
    _gameplayMainManager->ResetMouthWater();
    setWorking(false);
    start(reset());
}

} // namespace plombix
