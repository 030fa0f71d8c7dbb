/*
 * Shows the new tooth in the gap when "5Teeth" touches it, then sends the tray away and passes the
 * turn on.
 */
#include "treatment/carry/TeethAttach.h"

#include "treatment/GameplayMainManager.h"
#include "treatment/carry/DirtTray.h"
#include "treatment/tools/ToolMotions.h"

namespace plombix {

void TeethAttach::onContactEnter(Collider& other) {
    if (other.object().name != "5Teeth")
        return;
    // Switched off first, so a second contact cannot start PopE and pass the turn twice.
    get<Collider>().setEnabled(false);
    get<Image>().setEnabled(true);
    start(PopE());
}

Routine TeethAttach::PopE() {
    co_await pop(object());
    co_await seconds(1);
    tween(tray).moveTo(DirtTray::OutOfSight, linear(0.5f));
    GameplayMainManager::Instance()->NextTool();
}

} // namespace plombix
