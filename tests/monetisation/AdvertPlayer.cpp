/*
 * Gives the advert tests their means: a placement configuration bent to one network, and a player
 * who can reach a given stage of the launch, handle advert cards and read the recorded calls. The
 * usual order is to serve a configuration, open the sample scene, act, and then take the calls.
 * Functions that wait return whether the thing came, except where they assert it.
 */
#include "monetisation/AdvertPlayer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace plombix {

std::string networkName(const testing::TestParamInfo<Network>& network) {
    return network.param == Network::Direct ? "Direct" : "Mediating";
}

// Moves only formats set to Mediating; others keep their value. The changes are merged last, so
// they win over the move, and by the rules of a merge patch a null in them removes a key.
std::string placements(Network network, const std::string& changes) {
    auto document = nlohmann::json::parse(readData("AdsConfig.json"));
    for (auto& record : document)
        for (auto& format : record)
            if (format.value("Network", 0) == static_cast<int>(Network::Mediating))
                format["Network"] = static_cast<int>(network);
    document.merge_patch(nlohmann::json::parse(changes));
    return document.dump();
}

AdvertStandIn& AdvertPlayer::standInOf(Network network) {
    if (network == Network::Direct)
        return services().direct;
    return services().mediating;
}

void AdvertPlayer::reachStartUp() {
    ASSERT_TRUE(waitUntil([this] { return scene() == "Startup"; }, 2));
}

void AdvertPlayer::giveAppOpenUnits() {
    reachStartUp();
    zarvento().AdmobOpenAdID = zarvento().ApplovinOpenAdID = "open-unit";
}

bool AdvertPlayer::reachesMenu(float mostSeconds) {
    return waitUntil([this] { return scene() == "MainMenu"; }, mostSeconds);
}

void AdvertPlayer::openSamples() {
    load("SampleSceneForAds");
    tap("Initialise");
    wait(1);
    // Throws away the calls made on the way, so that tests see only what they cause themselves.
    calls();
}

// Empties the whole record even when beginnings are given: calls that do not match are dropped and
// cannot be asked for later.
std::vector<std::string> AdvertPlayer::calls(const std::vector<std::string>& beginnings) {
    std::vector<std::string> all = services().phone.calls.take();
    std::erase_if(all, [&](const std::string& call) {
        return !beginnings.empty() &&
               std::ranges::none_of(beginnings, [&](const std::string& start) { return call.starts_with(start); });
    });
    return all;
}

bool AdvertPlayer::cardAppears(float mostSeconds) {
    const bool appeared = waitUntil([this] { return sees("AdvertCard"); }, mostSeconds);
    frame(); // in which the game loses its focus, and with it any press
    return appeared;
}

void AdvertPlayer::closeCard() {
    tap("CloseAdvert");
    wait(0.5f);
}

// The focus must go before the time passes and return after it, or the seconds would count as
// spent in the game.
void AdvertPlayer::spendInBackground(double seconds) {
    focus(false);
    app().passIdleTime(seconds);
    focus(true);
}

} // namespace plombix
