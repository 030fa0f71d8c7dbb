/*
 * Combines flights, pulse and collider into the states of a tool that returns to `returningPos`:
 * armed, taken up, let go, frozen and parked.
 */
#include "treatment/tools/ReturningTool.h"

namespace plombix {

void ReturningTool::onCreate() {
    DragTool::onCreate();
    // Remembered at creation, before any work can put the tool under another parent.
    stationaryParet = object().parent();
}

void ReturningTool::arm() {
    canMove = true;
    letGo();
}

void ReturningTool::takeUp() {
    tween(object()).stop(); // it may be caught while it flies to its place
    isBegin = true;
    seekContacts(true);
    pulse(false);
    sound().PlayButtonTapSound();
}

void ReturningTool::letGo() {
    tween(object()).moveTo(returningPos, linear(FlightTime));
    pulse(true);
    seekContacts(false);
}

void ReturningTool::freeze() {
    canMove = false;
    pulse(false);
    seekContacts(false);
}

void ReturningTool::park() {
    // The parent changes first, because the tween's goal is a place within the parent.
    object().setParent(*stationaryParet);
    tween(object()).moveTo(returningPos, linear(FlightTime));
    tween(object()).rotateTo(0, linear(FlightTime));
}

Routine ReturningTool::parkAndSlideOut() {
    park();
    // Waits out the flight home, so that the slide does not cut it short.
    co_await seconds(FlightTime);
    tween(object()).moveToX(-507, linear(FlightTime));
}

} // namespace plombix
