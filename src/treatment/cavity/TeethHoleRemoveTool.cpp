/*
 * Moves the drill between tray and holes. Contact with a hole locks the tool, seats it there and
 * starts DrillAnimE, which shakes it and then opens that tooth's inner view. The count raised on
 * contact decides what follows: after the first hole the tool is put down to wait for EnableTween,
 * after the second MoveBackE retires it.
 */
#include "treatment/cavity/TeethHoleRemoveTool.h"

namespace plombix {

void TeethHoleRemoveTool::onCreate() {
    TrayTool::onCreate();
    // One draw serves both arrays, so the moving and resting looks match. It must give 0 or 1,
    // since each array holds two sprites.
    const int random = randomInt(0, 2);
    spriteOfMovableTool = moveableSprite[random];
    spriteOfStationaryTool = stationarySprite[random];
    imgOfTool->setSpriteAtNativeSize(spriteOfStationaryTool);
}

void TeethHoleRemoveTool::EnableTween() {
    if (processedTeethCount <= 1)
        takeTurn();
}

void TeethHoleRemoveTool::ObjectBeginDrag() {
    takeHits(false);
    if (!mayHandle())
        return;
    sound().PlayButtonTapSound();
    takeUp({0.2f, 0.7f});
    hintParent->setActive(true);
}

void TeethHoleRemoveTool::ObjectPointerUp() {
    if (mayHandle()) {
        putDown();
        if (isBegin)
            pulse(true);
        hintParent->setActive(false);
    }
    start(reset());
}

void TeethHoleRemoveTool::onContactEnter(Collider& other) {
    if (!canMove || other.tag() != "BlackHoleCollider")
        return;
    Object& hole = other.object();
    _gameplayMainManager->toolSelected = true;
    // The working offsets are measured from the hole, so the tool must become its child before the
    // move below.
    object().setParent(hole);
    tween(hole.child(0)).scaleTo(1.4f, linear(1.2f));
    // Kept for openInnerView, which runs after the drilling and picks the left view for "1" and
    // the right for any other name.
    otherName = hole.name;
    (otherName == "1" ? hint1 : hint2)->setActive(false);
    canMove = isBegin = false;
    tween(object()).moveTo(Vec2(offsetX, offsetY), local(0.5f));
    // With its collider off, a drilled hole can't be counted twice.
    other.setEnabled(false);
    ++processedTeethCount;
    start(DrillAnimE());
}

Routine TeethHoleRemoveTool::DrillAnimE() {
    constexpr Vec3 Jolt{-5, 5, 0};
    sound().PlayTeethFillingSound();
    co_await seconds(0.5f);
    // Thirty shakes of 0.1 s take 3 s, and each jolt is undone, so the tool doesn't drift.
    for (int shake = 0; shake < 30; ++shake) {
        object().localPosition += Jolt;
        co_await seconds(0.05f);
        object().localPosition -= Jolt;
        co_await seconds(0.05f);
    }
    sound().StopTeethFillingSound();
    openInnerView();

    // OneToolProcessed returns at once while canMove is false, so it is set before that call.
    // MoveBackE clears it again.
    canMove = true;
    if (processedTeethCount > 1) {
        start(MoveBackE());
    } else {
        OneToolProcessed();
        _gameplayMainManager->toolSelected = false;
    }
    co_await seconds(3);
    co_await reset();
}

void TeethHoleRemoveTool::openInnerView() {
    (otherName == "1" ? leftInnerViewTeeth : rightInnerViewTeeth)->setActive(true);
    _gameplayMainManager->DisableGreenOxygen();
}

void TeethHoleRemoveTool::OneToolProcessed() {
    if (!canMove)
        return;
    putDown();
    pulse(false);
    hintParent->setActive(false);
}

Routine TeethHoleRemoveTool::MoveBackE() {
    get<PointerTarget>().setEnabled(false); // out of play for good
    hintParent->setActive(false);
    canMove = false;
    straighten();
    putDown();
    co_await seconds(MyConstants::moveBackSpeedMain);
    sound().PlayDoneEffectSound();
    pulse(false);
}

Routine TeethHoleRemoveTool::OneTeethProcessE() {
    canMove = false;
    seekContacts(false);
    co_await seconds(1);
    seekContacts(true);
    canMove = true;
    if (++processedTeethCount > 3)
        start(MoveBackE());
}

} // namespace plombix
