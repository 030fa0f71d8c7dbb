/*
 * Carries the spray from the tray to its target, where contact hands control to a routine that
 * puffs, clears the target, brings the spray home and passes the turn on.
 */
#include "treatment/tools/SprayTool.h"

namespace plombix {

void SprayTool::ObjectBeginDrag() {
    if (!mayHandle())
        return;
    grab();
    hint->setActive(true);
}

void SprayTool::ObjectPointerUp() {
    // Once the spray is working this fails, so a late release cannot pull it back to the tray,
    // though the hits still come back.
    if (mayHandle())
        putBack(*hint);
    resetWithSideTools();
}

void SprayTool::onContactEnter(Collider& other) {
    if (other.tag() != "SprayCollider")
        return;
    // `SideTool::mayTakeUp` refuses while this is set, so neither side tool can be picked up
    // during the puffs.
    _gameplayMainManager->toolSelected = true;
    otherGO = other.object();
    object().setParent(*moveableParent);
    hint->setActive(false);
    tween(object()).moveTo(WorkPlace, linear(0.3f));
    tween(object()).rotateTo(330, linear(0.3f));
    // With the collider off, touching the target again cannot start a second routine.
    seekContacts(false);
    start(MoveBackE());
}

// Three puffs on the target, then the turn passes on.
Routine SprayTool::MoveBackE() {
    canMove = false;
    // The flight to the work place takes 0.3 s, so the first puff comes after it has arrived.
    co_await seconds(0.5f);
    for (int puff = 0; puff < 3; ++puff) {
        sound().PlaySpraySound();
        imgOfTool->setSprite(spriteOfMovableTool);
        co_await seconds(0.5f);
        imgOfTool->setSprite(spriteOfMovableTool2);
        sprayParticle->get<Particles>().play();
        co_await seconds(0.5f);
    }
    otherGO->destroy();
    sprayParticle->setActive(false);
    co_await showFor(finishParticle, 2);

    straighten();
    putDown();
    // As long as the flight in `goHome`, so the next turn begins with the spray back on the tray.
    co_await seconds(MyConstants::moveBackSpeedMain);
    sound().PlayDoneEffectSound();
    pulse(false);
    _gameplayMainManager->NextTool();
}

} // namespace plombix
