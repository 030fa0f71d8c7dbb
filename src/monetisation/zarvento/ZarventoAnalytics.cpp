/*
 * Passes events and remote-value lookups to the analytics manager, and keeps the running total of
 * advert revenue. Revenue takes two steps: `updateUserLevelLTV` gathers amounts and raises a flag,
 * then `onFrame` calls `updateUserLevelLTVOnMainThread`, which saves the new total and reports the
 * thresholds it has crossed.
 */
#include "monetisation/zarvento/PreferenceKeys.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/ByteBrewHelper.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"

namespace plombix {

void Zarvento::logEvent(const std::string& name) {
    analytics().logEvent(name);
}

void Zarvento::logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                                const std::string& value) {
    analytics().logEventWithStringValueParameter(name, parameter, value);
}

void Zarvento::logEventWithIntValueParameter(const std::string& name, const std::string& parameter, int value) {
    analytics().logEventWithIntValueParameter(name, parameter, value);
}

void Zarvento::logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason) {
    analytics().logLevelProgression(status, type, number, reason);
}

void Zarvento::logPowerUpUsage(PowerUpNames standardName, const std::string& gameName) {
    analytics().logPowerUpUsage(standardName, gameName);
}

void Zarvento::setFirebaseRemoteFuntionsForGameLogic(std::function<void(NamedValues&)> provider, Callback callback) {
    analytics().setFirebaseRemoteValuesGameLogicFN(std::move(provider), std::move(callback));
}

void Zarvento::setByteFuntionsForGameLogic(Callback callback) {
    const Ref<ByteBrewHelper> helper = ByteBrewHelper::Instance();
    // Without a helper the callback is stored, and `activateGameAnalytics` hands it over later.
    // With a helper it is set directly, and the flag then keeps `activateGameAnalytics` from
    // setting it again.
    if (!helper) {
        byteBrewHelperRemoteFuntion = std::move(callback);
        log("The remote-values callback waits for the game-analytics helper.");
    } else if (!EnableByteBrew) {
        logWarning("The game-analytics service is switched off, so its remote-values callback is not set.");
    } else {
        helper->setRemoteConfigOnSuccess(std::move(callback));
        callByteBrewRemoteOnce = true;
    }
}

std::int64_t Zarvento::getRemoteLong(const std::string& key, std::int64_t fallback) {
    return analytics().getRemoteLong(key, fallback);
}

bool Zarvento::getRemoteValuebool(const std::string& key, bool fallback) {
    return analytics().getRemoteValuebool(key, fallback);
}

double Zarvento::getValueDouble(const std::string& key, double fallback) {
    return analytics().getValueDouble(key, fallback);
}

std::string Zarvento::getValueString(const std::string& key, const std::string& fallback) {
    return analytics().getValueString(key, fallback);
}

// Impressions that are paid within one frame add up.
void Zarvento::updateUserLevelLTV(double value, const std::string& format) {
    AdRevenueByFormat += value;
    // Amounts add up but the format does not: 0.02 from one format and then 0.05 from another in
    // the same frame are booked as 0.07 under the second.
    AdFormat = format;
    logLTV = true;
}

void Zarvento::updateUserLevelLTVOnMainThread() {
    // Taking the amount and zeroing it in one step keeps it from being counted again in a later
    // frame.
    const double added = std::exchange(AdRevenueByFormat, 0);
    userLevelLTV = previousOnedayAdRevenueCache + added;
    // The total is saved in single precision, so after a restart counting goes on from the rounded
    // value.
    preferences().setFloat(zarventoKeys::AdvertRevenue, static_cast<float>(userLevelLTV));
    // This must come before the old total is replaced below. With both totals equal, no threshold
    // would count as crossed.
    LogTcpaFirebaseAdRevenueEvent(previousOnedayAdRevenueCache, userLevelLTV, AdFormat);
    log(toText("*** ", previousOnedayAdRevenueCache, " : ", added, " : ", userLevelLTV));
    previousOnedayAdRevenueCache = userLevelLTV;
}

void Zarvento::LogTcpaFirebaseAdRevenueEvent(double previous, double current, const std::string& format) {
    FirebaseManager& manager = analytics();
    // The limits are read from the manager on every call, so values changed in between apply from
    // the next revenue update.
    const std::pair<int, double> thresholds[]{{50, manager.LtvDay1Top50},
                                              {40, manager.LtvDay1Top40},
                                              {30, manager.LtvDay1Top30},
                                              {20, manager.LtvDay1Top20},
                                              {10, manager.LtvDay1Top10}};
    for (const auto& [percent, threshold] : thresholds) {
        const std::string thresholdEventName = toText("AdLTV_OneDay_Top", percent, "Percent");
        // A threshold fires only when the total passes it: with a limit of 0.10, going from 0.08
        // to 0.12 sends the event, and going from 0.12 to 0.15 does not. One large step can cross
        // several limits and sends an event for each. A limit of 0 never fires for a total that
        // starts at 0 or above.
        if (previous < threshold && current >= threshold &&
            manager.send(thresholdEventName, {{"value", current}, {"Format", format}}))
            log(toText("LTV Logged: ", userLevelLTV, ": With Event: : ", thresholdEventName));
    }
}

} // namespace plombix
