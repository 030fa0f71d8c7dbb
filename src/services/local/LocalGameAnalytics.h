#pragma once

#include "services/GameAnalyticsService.h"
#include "services/local/StandIn.h"

namespace plombix {

// The steps that can fail are "start" and "updateRemoteValues"; neither reports its failure.
class LocalGameAnalytics : public GameAnalyticsService, public StandIn {
public:
    explicit LocalGameAnalytics(LocalPhone& phone) : StandIn(phone, "gameAnalytics") {}

    void start() override;
    bool hasStarted() const override { return started_; }
    void customEvent(const std::string& name, const TextPairs& parameters) override;
    void progressEvent(Progress progress, const std::string& environment, const std::string& stage) override;
    void advertEvent(Advert advert, const std::string& location) override;
    void updateRemoteValues(Callback done) override;

private:
    bool started_ = false;
};

} // namespace plombix
