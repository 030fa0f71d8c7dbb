/*
 * Docks the marker, plays the drawing of the line and sends the tool home.
 */
#include "procedures/crown/ToothCrown_Marker.h"

namespace plombix {

void ToothCrown_Marker::beginWork() {
    get<Collider>().setEnabled(false);
    tween(object()).moveTo(Docked, local(0.1f));
    tween(object()).rotateTo(DockedAngle, linear(0.2f));
    start(MarkerAnimation());
}

Routine ToothCrown_Marker::MarkerAnimation() {
    // The turn takes 0.2 s, so the marker is at rest before it draws.
    co_await seconds(0.3f);
    markerAnimation->play("MarkerDrawLine");
    co_await seconds(1.2f);
    object().send("MoveBack");
}

} // namespace plombix
