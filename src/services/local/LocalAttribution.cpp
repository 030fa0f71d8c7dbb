/*
 * Turns attribution calls into lines of the phone's record. Only start gets an answer, which
 * arrives later through the phone's queue and reaches both the response listener and the
 * conversion listener.
 */
#include "services/local/LocalAttribution.h"

namespace plombix {

void LocalAttribution::setDebug(bool on) {
    record("setDebug", describe(on));
}

void LocalAttribution::collectConsentFrameworkData(bool on) {
    record("collectConsentFrameworkData", describe(on));
}

void LocalAttribution::setProtectedUserConsent(bool dataUsage, bool personalisedAdverts) {
    record("setProtectedUserConsent",
           toText(std::boolalpha, "dataUsage=", dataUsage, " personalised=", personalisedAdverts));
}

void LocalAttribution::listenForResponses(std::function<void(int statusCode)> listener) {
    responseListener_ = std::move(listener);
}

// The key and the token below are credentials and stay out of the record.
void LocalAttribution::start(const std::string& /*key*/, const std::string& appId, ConversionListener& listener) {
    // The conversion listener is captured by reference and has to live until the answer arrives.
    // The status code goes out first, 503 for any error and 200 otherwise, and then the conversion
    // result.
    request("start", appId, [this, &listener](const ServiceError& error) {
        notify(responseListener_, error ? 503 : 200);
        if (error)
            listener.onConversionDataFail(*error);
        else
            listener.onConversionDataSuccess("organic");
    });
}

void LocalAttribution::setUninstallToken(const std::string& /*token*/) {
    record("setUninstallToken");
}

void LocalAttribution::sendEvent(const std::string& name, const TextPairs& values) {
    // describe() puts a space before each pair, so "buy" with item=hat is recorded as "buy
    // item=hat".
    record("event", name + describe(values));
}

void LocalAttribution::log(const std::string& text) {
    record("log", text);
}

void LocalAttribution::startRevenueModule(bool debug) {
    record("startRevenueModule", "debug=" + describe(debug));
}

void LocalAttribution::logRevenue(const Revenue& revenue) {
    // Any mediation other than Direct is recorded as "mediating".
    const char* mediation = revenue.mediation == Mediation::Direct ? "direct" : "mediating";
    record("revenue", toText(revenue.network, " ", mediation, " ", revenue.amount, " ", revenue.currency,
                             describe(revenue.extras)));
}

} // namespace plombix
