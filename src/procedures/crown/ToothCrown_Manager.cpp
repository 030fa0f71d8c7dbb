/*
 * Brings the workshop's tools on in the order of their slots and closes the workshop after the
 * last. ToolIn slides the slot at toolNo to the middle, and ToolOut slides it away, raises toolNo
 * and calls ToolIn once the 0.3 s slide is over. The last tool sends GameplayEnd instead of
 * leading to ToolOut.
 */
#include "procedures/crown/ToothCrown_Manager.h"

#include "core/Visit.h"
#include "procedures/WorkshopAway.h"

namespace plombix {

ToothCrown_Manager::ToothCrown_Manager() {
    answers("ToolIn", &ToothCrown_Manager::ToolIn);
    answers("ToolOut", &ToothCrown_Manager::ToolOut);
    answers("GameplayEnd", &ToothCrown_Manager::GameplayEnd);
}

void ToothCrown_Manager::ToolIn() {
    // at() throws when toolNo is past the last slot, so the last tool must not lead here again.
    currTool = tools.at(toolNo);
    tween(currTool).moveToX(0, linear(0.3f));
}

void ToothCrown_Manager::ToolOut() {
    tween(currTool).moveToX(800, linear(0.3f));
    ++toolNo;
    callLater("ToolIn", 0.3f);
}

Routine ToothCrown_Manager::GameplayEnd() {
    _dentistManager->ChangeToothSprite();
    co_await seconds(0.7f);
    tween(popup).moveToY(WorkshopAway, local(WorkshopLeaving, Ease::OutBack));
    co_await seconds(0.6f);
    if (inCareer()) {
        _dentistManager->callLater("GameFinished", 1);
    } else {
        _dentistManager->NextTool();
        // With the 0.6 s above, this makes up the 0.7 s of WorkshopLeaving, so outside the career
        // the popup is hidden as its slide ends.
        co_await seconds(0.1f);
        _dentistManager->EnableGreenOxygen();
    }
    popup->parent()->setActive(false);
}

} // namespace plombix
