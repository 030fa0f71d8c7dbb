#include "treatment/dirt/SpotTool.h"

namespace plombix {

void SpotTool::lift() {
    takeUp();
    hintParent->setActive(true);
}

void SpotTool::setDown() {
    letGo();
    hintParent->setActive(false);
}

void SpotTool::sitOn(Object& spot, Vec2 at) {
    freeze();
    isBegin = false; // a finger that stays down must not draw it off the tray again with its collider off
    hintParent->setActive(false);
    object().setParent(spot);
    object().setLocalPosition(at).setScale(1); // it takes on the mouth's zoom, or its tip would fall short
}

Routine SpotTool::stroke(float toY, float backY) {
    for (int strokes = 0; strokes < 5; ++strokes)
        for (const float y : {toY, backY}) {
            tween(object()).moveToY(y, linear(0.2f));
            co_await seconds(0.2f);
        }
}

Routine SpotTool::leaveSpot() {
    park();
    tween(object()).scaleTo(1, linear(FlightTime));
    co_await seconds(FlightTime);
}

void SpotTool::followWhileFree() {
    if (isBegin && mayHandle())
        followFinger();
}

void SpotTool::release() {
    if (mayHandle()) {
        setDown();
        _gameplayMainManager->ZoomOutMouth();
    }
    resetWithSideTools();
}

void SpotTool::clean(Collider& spot, Vec2 at) {
    _gameplayMainManager->toolSelected = true;
    sitOn(spot.object(), at);
    spot.object().send("DisableHint");
    ++totalDirtCount;
    spot.object().get<Image>().fadeTo(0, 2);
    spot.setEnabled(false);
}

Routine SpotTool::zoomOutAndLeave() {
    co_await seconds(1);
    _gameplayMainManager->ZoomOutMouth();
    co_await leaveSpot();
}

} // namespace plombix
