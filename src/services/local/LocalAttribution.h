/*
 * Stands in for an attribution service by recording what it is asked. The response listener is
 * stored apart from the conversion listener, which is handed over with each start.
 */
#pragma once

#include "services/AttributionService.h"
#include "services/local/StandIn.h"

namespace plombix {

// The step that can fail is "start".
class LocalAttribution : public AttributionService, public StandIn {
public:
    explicit LocalAttribution(LocalPhone& phone) : StandIn(phone, "attribution") {}

    void setDebug(bool on) override;
    void collectConsentFrameworkData(bool on) override;
    void setProtectedUserConsent(bool dataUsage, bool personalisedAdverts) override;
    void listenForResponses(std::function<void(int statusCode)> listener) override;
    void start(const std::string& key, const std::string& appId, ConversionListener& listener) override;
    void setUninstallToken(const std::string& token) override;
    void sendEvent(const std::string& name, const TextPairs& values) override;
    void log(const std::string& text) override;
    void startRevenueModule(bool debug) override;
    void logRevenue(const Revenue& revenue) override;

private:
    // Read when the answer to start arrives, so a listener set while that is on its way still
    // hears it.
    std::function<void(int statusCode)> responseListener_;
};

} // namespace plombix
