/*
 * Runs the probe: contact with its target freezes it, and MoveBackE parks it, shows the close-up,
 * swells the mouth for about 4 s and at last asks the next tool for the popup.
 */
#include "treatment/gum/FirstTool.h"

namespace plombix {

void FirstTool::ObjectPointerDown() {
    if (!mayHandle())
        return;
    takeHits(false);
    _gameplayMainManager->disableSideToolRaycasts();
    followFinger(BesideFinger);
    takeUp();
}

void FirstTool::ObjectDrag() {
    if (isBegin && mayHandle())
        followFinger(BesideFinger);
}

void FirstTool::ObjectPointerUp() {
    if (!mayHandle())
        return;
    letGo();
    resetWithSideTools();
}

void FirstTool::onContactEnter(Collider& other) {
    if (!canMove || other.tag() != "FirstToolCollider")
        return;
    freeze();
    MoveBack();
}

Routine FirstTool::MoveBackE() {
    co_await seconds(0.7f);
    park();
    firstToolImage->setActive(true);
    co_await seconds(0.1f);
    swellMouthTo(1.1f);
    co_await seconds(4);
    swellMouthTo(1);
    co_await seconds(0.4f);
    // The fade starts 0.4 s into the mouth's 1 s return, and the picture is switched off only when
    // its own 1 s fade has run.
    firstToolImage->get<Image>().fadeTo(0, 1);
    co_await seconds(1);
    firstToolImage->setActive(false);
    nextTool->send("EnableGumInjuryPopup");
}

void FirstTool::swellMouthTo(float scale) {
    if (mouth)
        tween(mouth).scaleTo(scale, local(1));
}

} // namespace plombix
