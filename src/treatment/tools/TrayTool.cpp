/*
 * Remembers where a tool lay on the tray, dresses it for the hand when it is taken up, and
 * reverses that when it is put down.
 */
#include "treatment/tools/TrayTool.h"

namespace plombix {

void TrayTool::onCreate() {
    DragTool::onCreate();
    stationaryParent = object().parent();
    // Local to the parent, so the tool still finds its place if the tray itself has moved.
    stationartyPos = object().localPosition;
}

void TrayTool::takeUp(Vec2 pivot) {
    followFinger();
    imgOfTool->setSpriteAtNativeSize(spriteOfMovableTool);
    imgOfTool->pivot = pivot;
    seekContacts(true);
    pulse(false);
    object().setScale(1);
    isBegin = true;
}

void TrayTool::grab(Vec2 pivot) {
    _gameplayMainManager->disableSideToolRaycasts();
    // Stays off until `reset` runs, so a tool that uses `grab` has to start it on release.
    takeHits(false);
    sound().PlayButtonTapSound();
    takeUp(pivot);
}

void TrayTool::follow(Vec2 shift) {
    // `takeUp` sets `isBegin`, so a drag that was refused at its beginning does not move a tool
    // that was never taken up.
    if (isBegin && mayHandle())
        followFinger(shift);
}

void TrayTool::goHome() {
    // Comes before the tween, whose goal is a place within this parent.
    object().setParent(*stationaryParent);
    object().setScale(1); // or it would keep the zoom of the mouth that it comes from
    tween(object()).moveTo(stationartyPos, linear(MyConstants::moveBackSpeedMain));
}

void TrayTool::putDown(Vec2 pivot) {
    goHome();
    imgOfTool->setSpriteAtNativeSize(spriteOfStationaryTool);
    imgOfTool->pivot = pivot;
    seekContacts(false);
}

void TrayTool::putBack(Object& hint) {
    putDown();
    pulse(true);
    hint.setActive(false);
}

} // namespace plombix
