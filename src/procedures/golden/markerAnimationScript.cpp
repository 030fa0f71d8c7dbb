/*
 * Ends the marker's stroke by restoring its resting picture, arming the grinder and showing the
 * cut line.
 */
#include "procedures/golden/markerAnimationScript.h"

namespace plombix {

void markerAnimationScript::MarkerReturn() {
    returnToTray(Home);
    markerMovable->setActive(false);
    markerStationary->setActive(true);
    _grinderTool->arm();
    cutLineGO->get<Image>().setEnabled(true);
}

} // namespace plombix
