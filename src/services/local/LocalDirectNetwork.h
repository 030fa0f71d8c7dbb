/*
 * Stands in for an advert network used without mediation. The network itself keeps no list of what
 * it hands out: adverts and banners carry their own state and are shared with the caller.
 */
#pragma once

#include "services/DirectNetwork.h"
#include "services/local/AdvertStandIn.h"

namespace plombix {

class LocalDirectNetwork : public DirectNetwork, public AdvertStandIn {
public:
    explicit LocalDirectNetwork(LocalPhone& phone) : AdvertStandIn(phone, "direct") {}

    void raiseEventsOnMainLoop() override;
    void start(Callback started) override;
    void load(AdvertKind kind, const std::string& unit, Loaded loaded) override;
    std::shared_ptr<DirectBanner> createBanner(const std::string& unit, BannerSize size,
                                               DirectPosition position) override;
    std::string testUnit(AdvertKind kind) const override;
};

} // namespace plombix
