#pragma once

#include "services/AnalyticsService.h"
#include "services/local/StandIn.h"

namespace plombix {

// The steps that can fail are "checkDependencies", "fetch" and "activate".
class LocalAnalytics : public AnalyticsService, public StandIn {
public:
    explicit LocalAnalytics(LocalPhone& phone) : StandIn(phone, "analytics") {}

    // What the server would hand out.
    std::map<std::string, std::string> served;

    void checkDependencies(Answer answer) override;
    void logEvent(const std::string& name, const NamedValues& parameters) override;
    void listenForMessagingToken(std::function<void(const std::string& token)> listener) override;

    void setDefaults(const NamedValues& values, Callback done) override;
    void fetch(double cacheSeconds, Answer answer) override;
    void activate(Answer answer) override;

    std::string text(const std::string& key) const override;
    std::int64_t integer(const std::string& key) const override;
    double number(const std::string& key) const override;
    bool flag(const std::string& key) const override;

private:
    // A step that the phone manages without the network.
    void requestLocally(const std::string& step, Answer answer) const;

    std::map<std::string, std::string> defaults_, fetched_, active_;
};

} // namespace plombix
