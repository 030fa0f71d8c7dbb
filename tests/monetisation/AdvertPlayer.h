#pragma once

#include "monetisation/zarvento/Zarvento.h"
#include "services/local/StandIns.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace plombix {

// The values of "Network" in a placement configuration.
enum class Network { Mediating = 1, Direct = 2 };

inline const auto BothNetworks = testing::Values(Network::Mediating, Network::Direct);
std::string networkName(const testing::TestParamInfo<Network>& network);

// The shipped placement configuration with every format on that network, and the changes merged in.
std::string placements(Network network, const std::string& changes = "{}");

// A player who also instructs the stand-ins and reads their record.
class AdvertPlayer : public Player {
public:
    using Player::Player;

    static StandIns& services() { return service<StandIns>(); }
    static AdvertStandIn& standInOf(Network network);

    void serve(const std::string& placementText) { services().analytics.served["AdsConfig"] = placementText; }
    void pretendEarlierLaunch() { preferences().setInt("SDKsessionNumber", 1); }

    void reachStartUp();
    void giveAppOpenUnits();
    bool reachesMenu(float mostSeconds = 30);
    // Through the main menu to the sample scene, with the first adverts loaded and the record emptied.
    void openSamples();

    // The calls since the last time that begin with one of these; all of them when none is given.
    std::vector<std::string> calls(const std::vector<std::string>& beginnings = {});

    bool cardAppears(float mostSeconds = 1);
    void closeCard();
    void spendInBackground(double seconds);
};

} // namespace plombix
