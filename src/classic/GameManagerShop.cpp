// Choosing among the designs and chairs that the player owns.
#include "classic/GameManager.h"
#include "classic/ShopShelf.h"
#include "classic/UIHandler.h"

namespace plombix {

void GameManager::TeethDesignSelect(int designNo) {
    UIHandler& ui = *UIHandler::instance;
    // A choice that the shelf turns down ends here, and the design on show stays as it was.
    if (!ui.teethShelf().select(designNo))
        return;
    logDebug("TeethDesignSelect");
    ui.UpdateShopTeethDesign();
}

void GameManager::ChairDesignSelect(int designNo) {
    UIHandler& ui = *UIHandler::instance;
    // Logged before the test, so a refused choice leaves a trace too.
    logDebug("if k bhar tak tou aya with designNo : ", designNo);
    if (!ui.chairShelf().select(designNo))
        return;
    logDebug("if k ander bhi a he gaya");
    logDebug("ChairDesign Select");
    ui.UpdateShopChairDesign();
}

} // namespace plombix
