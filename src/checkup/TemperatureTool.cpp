/*
 * Docks the thermometer, makes it swell briefly, holds it in place, then sends it home and slides
 * its machine away.
 */
#include "checkup/TemperatureTool.h"

namespace plombix {

void TemperatureTool::dock(Object& target) {
    sitOn(target, Docked);
    temperatureMachine->setActive(true);
    start(MoveBackE());
}

Routine TemperatureTool::MoveBackE() {
    for (const float scale : {1.3f, 1.f}) {
        tween(object()).scaleTo(scale, linear(0.15f));
        co_await seconds(0.13f);
    }
    // The machine's count from 50 to at most 104 nominally takes 5.4 s, so it has time to finish
    // within this wait.
    co_await seconds(7);
    co_await sparkle(2);
    temperatureValue->setActive(false);
    imgOfTool->setSpriteAtNativeSize(spriteOfStationaryTool);
    co_await goHome(Ease::Linear);
    tween(temperatureMachine).moveTo(MachineParked, local(1));
    passTheTurn();
}

} // namespace plombix
