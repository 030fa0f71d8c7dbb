/*
 * Docks at the target's local position under moveableParent, plays the heartbeat for five seconds
 * and sparkles for two, and hides the machine only once the tool is home.
 */
#include "checkup/HeartTool.h"

#include "core/SoundController.h"

namespace plombix {

void HeartTool::dock(Object& target) {
    sitOn(*moveableParent, Vec2(target.localPosition));
    heartMachine->setActive(true);
    start(MoveBackE());
}

Routine HeartTool::MoveBackE() {
    sound().PlayHeartbeatSound();
    co_await seconds(5);
    sound().StopHeartbeatSound();
    co_await sparkle(2);
    showMovingLook(false);
    co_await goHome(Ease::OutExpo);
    heartMachine->setActive(false);
    passTheTurn();
}

} // namespace plombix
