/*
 * Runs a gel tool: CanIntract gives it the turn and flies it in, contact seats it on the gel, and
 * MoveBackE works for 2.5 s, sends it off and passes the turn on.
 */
#include "treatment/gum/GumFillingTool.h"

namespace plombix {

void GumFillingTool::CanIntract() {
    takeTurn();
    tween(object()).moveTo(Entrance, linear(FlightTime));
}

void GumFillingTool::ObjectPointerDown() {
    if (!canMove)
        return;
    followFinger(BesideFinger);
    takeUp();
    hint->setActive(true);
}

void GumFillingTool::ObjectDrag() {
    if (!isBegin || !canMove)
        return;
    takeHits(false);
    followFinger(BesideFinger);
}

void GumFillingTool::ObjectPointerUp() {
    if (!canMove)
        return;
    letGo();
    hint->setActive(false);
    start(reset());
}

void GumFillingTool::onContactEnter(Collider& other) {
    if (!canMove || other.tag() != "GelCollider")
        return;
    hint->setActive(false);
    freeze();
    object().setParent(other.object());
    // The offset and angle are relative to the gel's object, so the parent is set first.
    object().setLocalPosition({-72, -72}).setAngle(0);
    other.object().child(0).setActive(true);
    MoveBack();
}

Routine GumFillingTool::MoveBackE() {
    sound().PlayTeethFillingSound();
    co_await seconds(2.5f);
    sound().StopTeethFillingSound();
    replay(*finishParticle);
    sound().PlayDoneEffectSound();
    co_await parkAndSlideOut();
    // The gel starts to fade only after the tool has slid out.
    imgGel->fadeTo(0, 1);
    nextTool->send("CanIntract");
}

} // namespace plombix
