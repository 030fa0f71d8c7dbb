#pragma once

#include "services/Answer.h"

namespace plombix {

// Hears where an install or a launch came from.
class ConversionListener {
public:
    virtual ~ConversionListener() = default;

    virtual void onConversionDataSuccess(const std::string& data) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// Ties installs and advert revenue to the campaigns that brought them.
class AttributionService {
public:
    enum class Mediation { Direct, Mediating };

    struct Revenue {
        std::string network;
        Mediation mediation = Mediation::Direct;
        double amount = 0;
        std::string currency;
        TextPairs extras;
    };

    virtual ~AttributionService() = default;

    virtual void setDebug(bool on) = 0;
    virtual void collectConsentFrameworkData(bool on) = 0;
    // For a user under data-protection rules.
    virtual void setProtectedUserConsent(bool dataUsage, bool personalisedAdverts) = 0;
    virtual void listenForResponses(std::function<void(int statusCode)> listener) = 0;
    // The listener must outlive the service's answers.
    virtual void start(const std::string& key, const std::string& appId, ConversionListener& listener) = 0;
    virtual void setUninstallToken(const std::string& token) = 0;
    virtual void sendEvent(const std::string& name, const TextPairs& values) = 0;
    virtual void log(const std::string& text) = 0;

    virtual void startRevenueModule(bool debug) = 0;
    virtual void logRevenue(const Revenue& revenue) = 0;
};

} // namespace plombix
