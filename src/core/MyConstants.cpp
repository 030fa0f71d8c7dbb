/*
 * Looks up the game's outside links by name in the settings file, with one function behind both
 * the named links and the check.
 */
#include "core/MyConstants.h"

#include "engine/DataFile.h"

namespace plombix {

std::string outsideLink(const std::string& name) {
    return DataFile("settings.json").text(DataFile::Place("/links") / name);
}

// The texts are dropped: each lookup is made only for the error that a lacking link raises.
void checkOutsideLinks() {
    MyConstants::MORE_GAMES_URL();
    MyConstants::PRIVACY_URL();
    MyConstants::RATE_URL();
    outsideLink("crossPromotion");
}

std::string MyConstants::MORE_GAMES_URL() {
    return outsideLink("moreGames");
}

std::string MyConstants::PRIVACY_URL() {
    return outsideLink("privacyPolicy");
}

std::string MyConstants::RATE_URL() {
    return outsideLink("rate");
}

} // namespace plombix
