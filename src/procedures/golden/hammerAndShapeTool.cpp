/*
 * Slides the die in, seats it on whichever spot it touches, and passes the turn to the hammer.
 * Seating locks the die, arms the hammer and tells it which dent to reveal; after the blows the
 * hammer's routine arms the die again while spots remain.
 */
#include "procedures/golden/hammerAndShapeTool.h"

#include "core/SoundController.h"
#include "procedures/golden/hammerTool.h"
#include "procedures/golden/hintItem.h"

namespace plombix {

void hammerAndShapeTool::onStart() {
    start(IE_ToolsMoveIn());
    shapeTool = object().child(0).get<Image>();
}

Routine hammerAndShapeTool::IE_ToolsMoveIn() {
    get<PositionTween>().setEnabled(true);
    co_await seconds(0.5f);
    arm();
}

void hammerAndShapeTool::onTakenUp() {
    shapeTool->takesHits = false;
    _hintController->EnableHint(hints, true);
    hammerToolCollider->setEnabled(false);
}

void hammerAndShapeTool::onPutDown() {
    _hintController->DisableHint(hints, true);
    hammerToolCollider->setEnabled(false);
    start(reset(shapeTool));
}

void hammerAndShapeTool::onTouch(Collider& other) {
    if (std::ranges::count(SpotTags, other.tag()) == 0)
        return;
    Object& spot = other.object();
    // The hints are hidden before this spot is marked done, because hintController passes over
    // done hints and would leave this one showing.
    _hintController->DisableHint(hints, true);
    other.setEnabled(false);
    hammerToolCollider->setEnabled(true);
    spot.child(0).get<hintItem>().isDone = true;
    lock();
    // The seat pose is relative to the spot, so the parent has to be set first.
    object().setParent(spot);
    object().setLocalPosition(SeatPosition).setAngle(SeatAngle);
    sound().PlayPuttingTeethBackSound();
    _hammerTool->arm();
    _hammerTool->toolCollid->setEnabled(true);
    _hammerTool->toothAfterHammer = spot.child(1).get<Image>();
    start(reset(shapeTool));
}

} // namespace plombix
