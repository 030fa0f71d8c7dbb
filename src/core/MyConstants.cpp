#include "core/MyConstants.h"

#include "engine/Assets.h"

#include <nlohmann/json.hpp>

namespace plombix {

std::string outsideLink(const std::string& name) {
    return nlohmann::json::parse(readData("settings.json")).at("links").at(name);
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
