/*
 * Turns advert, level, power-up and custom events into named events with parameters for the
 * analytics service, and repeats most of them to the game-analytics service. Each public method
 * mirrors first where it mirrors at all, then applies its own switches, and ends in send, which
 * drops the event if the service is not ready. The level methods leave the current number and type
 * behind for later advert and power-up events. Paid adverts also add to the user's level revenue,
 * but only once their event has been sent.
 */
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/ByteBrewHelper.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

namespace plombix {

namespace {

// Repeats an event to the game-analytics service, when that is in use.
template <class... Parameters, class... Arguments>
void mirror(void (ByteBrewHelper::*operation)(Parameters...), const Arguments&... arguments) {
    // The helper may be missing, and the setting may be off; either one skips the copy. The
    // attempt keeps a failure here from stopping the main event that the caller sends next.
    const Ref<ByteBrewHelper> helper = ByteBrewHelper::Instance();
    if (helper && zarvento().EnableByteBrew)
        attempt("The game-analytics service failed: ", [&] { ((*helper).*operation)(arguments...); });
}

// The gate of the advert, level and power-up events.
bool eventsEnabled() {
    if (!zarvento().enableFirebaseLogs)
        logDebug("Analytics events are switched off in the configuration.");
    return zarvento().enableFirebaseLogs;
}

} // namespace

bool FirebaseManager::send(const std::string& name, const NamedValues& parameters) {
    if (!_FirebaseOkToUse) {
        log("The analytics service is not ready, so " + name + " is dropped.");
        return false;
    }
    // True means that the call went through without failing. The advert methods rely on this
    // before they count revenue.
    return attempt("The analytics service failed: ", [&] { service<AnalyticsService>().logEvent(name, parameters); });
}

// Dashboards may expect "LevelNo" in both places.
bool FirebaseManager::sendAdvertEvent(AdStatus status, AdFormats format, const AdvertDetails& details) {
    // Level number and type come from the latest logLevelProgression call, not from the caller, so
    // adverts seen before the first level carry the initial values.
    return send(nameOf(status), {{"Placeholder", details.placement},
                                 {"LevelNo", currentLevelNumber},
                                 {"AdSource", details.source},
                                 {"AdPlatform", details.platform},
                                 {"AdUnitName", details.unit},
                                 {"Currency", details.currency},
                                 {"value", details.value},
                                 {"LevelNo", currentLevelNumber},
                                 {"LevelType", currentLevelType},
                                 {"AdFormat", nameOf(format)}});
}

void FirebaseManager::logAdmobData(AdStatus status, AdFormats format, Placeholders placement,
                                   const std::optional<AdvertPayment>& value) {
    // Runs ahead of the gate, so the game-analytics service gets its copy even when
    // enableFirebaseLogs is off. Events without a payment are not mirrored.
    if (value)
        mirror(&ByteBrewHelper::logAdmobData, status, format, nameOf(placement), *value);
    if (!eventsEnabled())
        return;
    AdvertDetails details{.placement = nameOf(placement), .platform = "Admob"};
    // Both halves are needed: AdPaid without a payment is sent with no amount, and a payment given
    // with another status is left out of the event.
    const bool paid = status == AdStatus::AdPaid && value;
    if (paid) {
        details.currency = value->currency;
        details.value = double{value->amount()};
    }
    // The send is evaluated first, so a payment of 0.02 that arrives before the service is ready
    // adds nothing to the level revenue.
    if (sendAdvertEvent(status, format, details) && paid)
        zarvento().updateUserLevelLTV(value->amount(), nameOf(format));
}

void FirebaseManager::logMaxAdData(AdStatus status, AdFormats format, Placeholders placement,
                                   const std::optional<MediatedAdvert>& information) {
    if (information)
        mirror(&ByteBrewHelper::logMaxAdData, status, format, nameOf(placement), *information);
    if (!eventsEnabled())
        return;
    // The two switches are independent. With logAdRequests off, requests of every format are
    // dropped; with logBannerAdData off, a banner loses every status, even AdPaid, and its revenue
    // is then not added below either. MedRect is a format of its own and is not affected by the
    // banner switch.
    if ((status == AdStatus::AdRequest && !logAdRequests) || (format == AdFormats::Banner && !logBannerAdData)) {
        log(toText(nameOf(status), " of ", nameOf(format), " is switched off in the configuration."));
        return;
    }
    // These two statuses are sent without needing details of an advert. The placement and any
    // information passed in are left out.
    if (status == AdStatus::AdRequest || status == AdStatus::AdFailedToShow) {
        sendAdvertEvent(status, format, {.platform = "Max", .currency = "USD"});
        return;
    }
    // Every status that gets this far describes an actual advert, so without its details there is
    // nothing to report and the event is dropped.
    if (!information) {
        log("Critical Issue Found, Max Data is Null and AdStatus is no Requesting. Check Integration.");
        return;
    }
    const AdvertDetails details{.placement = nameOf(placement),
                                .source = information->network,
                                .platform = "Max",
                                .unit = information->unit,
                                .currency = "USD",
                                .value = information->revenue};
    // The event carries the revenue figure for a click as well, but only AdPaid adds it to the
    // level total, so the same advert is not counted once per event.
    if (sendAdvertEvent(status, format, details) && status == AdStatus::AdPaid)
        zarvento().updateUserLevelLTV(static_cast<float>(information->revenue), nameOf(format));
}

void FirebaseManager::logImpression(const MediatedAdvert& information) {
    // Goes straight to send, so neither enableFirebaseLogs nor the request and banner switches
    // hold it back. It adds nothing to the level revenue.
    send("ad_impression", {{"ad_platform", std::string("AppLovin")},
                           {"ad_source", information.network},
                           {"ad_unit_name", information.unit},
                           {"ad_format", information.format},
                           {"value", information.revenue},
                           {"currency", std::string("USD")}});
}

void FirebaseManager::logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason) {
    log(toText("ProgressionEvent::", nameOf(status), ":", nameOf(type), ":", number, ": ", nameOf(reason)));
    // Stored before any switch is tested, because advert and power-up events read these fields
    // even when this level event is not sent.
    currentLevelNumber = number;
    currentLevelType = nameOf(type);
    // Has a switch of its own and does not depend on enableFirebaseLogs. The number travels as
    // text, so level 12 is sent as "12".
    if (zarvento().LogAFExtraEvents)
        attribution().sendEvent("af_level_achieved", {{"af_level", std::to_string(number)}});
    mirror(&ByteBrewHelper::logLevelProgression, status, type, number, reason);
    if (eventsEnabled()) {
        send(nameOf(status),
             {{"LevelType", currentLevelType}, {"LevelNo", currentLevelNumber}, {"LevelFailReason", nameOf(reason)}});
    }
}

void FirebaseManager::logPowerUpUsage(PowerUpNames standardName, const std::string& gameName) {
    mirror(&ByteBrewHelper::logPowerUpUsage, standardName, gameName);
    if (!eventsEnabled())
        return;
    log(toText("PowerUp Used::: ", nameOf(standardName), ":::", gameName, "LevelNo:", currentLevelNumber,
               "LevelType:", currentLevelType));
    // Both names are sent, so usage can be compared by the standard name while the game's own name
    // is kept.
    send("PowerUpUsed", {{"LevelType", currentLevelType},
                         {"LevelNo", currentLevelNumber},
                         {"StandardPowerUpName", nameOf(standardName)},
                         {"GamePowerUpName", gameName}});
}

void FirebaseManager::logEvent(const std::string& name) {
    mirror(&ByteBrewHelper::logEvent, name);
    // Custom events skip the eventsEnabled gate; only a service that is not ready holds them back.
    send(name);
}

void FirebaseManager::logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                                       const std::string& value) {
    mirror(&ByteBrewHelper::logCustomEvent, name, parameter, value);
    // An empty parameter name or value drops the pair but not the event: "shop" with "item" and an
    // empty value is sent as plain "shop". The mirrored copy gets all three strings as given.
    send(name, parameter.empty() || value.empty() ? NamedValues{} : NamedValues{{parameter, value}});
}

void FirebaseManager::logEventWithIntValueParameter(const std::string& name, const std::string& parameter, int value) {
    mirror(&ByteBrewHelper::logCustomEvent, name, parameter, std::to_string(value));
    // Here the number stays an integer, while the mirrored copy gets text: 7 goes out as 7 and as
    // "7". Zero is a real value and is sent; only an empty parameter name drops it.
    send(name, parameter.empty() ? NamedValues{} : NamedValues{{parameter, std::int64_t{value}}});
}

} // namespace plombix
