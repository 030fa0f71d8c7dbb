/*
 * Puts the marker ahead of the grinder, which it locks at the start and which MarkerReturn arms
 * once the stroke is over. While held, the marker shows its hint and its moving picture; at the
 * block it locks itself and its object gives way to the double.
 */
#include "procedures/golden/markerTool.h"

namespace plombix {

void markerTool::onStart() {
    _grinderTool->lock();
    arm();
    hint->setActive(false);
}

void markerTool::onTakenUp() {
    toolStationaryImage->takesHits = toolMovableImage->takesHits = false;
    object().bringToFront();
    showHeld(true);
}

void markerTool::onPutDown() {
    showHeld(false);
    start(reset(toolStationaryImage, toolMovableImage));
}

void markerTool::showHeld(bool held) {
    hint->setActive(held);
    toolStationaryImage->object().setActive(!held);
    toolMovableImage->object().setActive(held);
}

void markerTool::onTouch(Collider& other) {
    if (other.tag() != "markerToolCollider")
        return;
    other.setEnabled(false);
    EnableTools();
    hint->setActive(false);
    lock();
    _markerAnimationScript->hasCollided = true;
}

void markerTool::EnableTools() {
    markerAnimationGO->setActive(true);
    object().setActive(false);
}

} // namespace plombix
