/*
 * Sends level, advert and power-up events to the game-analytics service, behind the component's
 * switch and the user's consent. One instance survives scene changes; its start waits for consent,
 * starts the service and then asks for the remote values. Senders pass through canSend, which
 * drops an event while the service is not running. Level events set the current level number and
 * type, which later advert and power-up events carry. Paid adverts raise two counters that are
 * reported when a level ends and cleared when one starts.
 */
#include "monetisation/zarvento/modules/ByteBrewHelper.h"

#include "monetisation/zarvento/Zarvento.h"
#include "services/Device.h"
#include "services/GameAnalyticsService.h"

namespace plombix {

namespace {

using Progress = GameAnalyticsService::Progress;
using Advert = GameAnalyticsService::Advert;

constexpr float FetchRetryDelay = 3; // seconds
constexpr const char* ServiceFailed = "The game-analytics service failed: ";

GameAnalyticsService& gameAnalytics() {
    return service<GameAnalyticsService>();
}

bool switchedOn() {
    if (!zarvento().EnableByteBrew)
        ByteBrewHelper::log("The game-analytics service is switched off in the component's settings.");
    return zarvento().EnableByteBrew;
}

} // namespace

void ByteBrewHelper::log(const std::string& text) {
    logDebug("Zarvento BB:: ", text);
}

void ByteBrewHelper::onCreate() {
    // Taken before the switch is read, because TimeTakenInSeconds does not look at the switch and
    // needs a base in either case.
    LevelStartTime = service<Device>().localTime();
    if (!switchedOn())
        return;
    // The first instance wins. A second one, for example from a scene that is loaded again,
    // removes its own object and leaves the static reference alone.
    if (instance) {
        object().setActive(false).destroy();
        return;
    }
    instance = *this;
    object().keepAcrossScenes();
}

void ByteBrewHelper::onStart() {
    if (switchedOn())
        start(startOnceConsented());
}

// Nothing may be measured in a run whose user refuses.
Routine ByteBrewHelper::startOnceConsented() {
    // Looks at the consent once per frame. A state other than Pending ends the wait, and only
    // Settled leads on to the start.
    while (zarvento().consent() == Zarvento::Consent::Pending)
        co_await nextFrame();
    if (zarvento().consent() == Zarvento::Consent::Settled) {
        attempt(ServiceFailed, [] { gameAnalytics().start(); });
        fetchByteBrewRemoteConfig();
    }
}

void ByteBrewHelper::setRemoteConfigOnSuccess(Callback callback) {
    if (switchedOn())
        customRemoteValuesMethod = std::move(callback);
}

void ByteBrewHelper::fetchByteBrewRemoteConfig() {
    if (!switchedOn())
        return;
    // The values can be asked for only from a running service, so the method calls itself again
    // after 3 seconds until the service has started. If the network is unreachable at one of these
    // tries, the chain of retries ends, and a new call is needed to resume it.
    if (!gameAnalytics().hasStarted()) {
        log("Remote Failed. Trying Again.");
        if (service<Device>().isNetworkReachable())
            after(FetchRetryDelay, [this] { fetchByteBrewRemoteConfig(); });
        return;
    }
    log("Fetching the remote values.");
    attempt(ServiceFailed, [this] {
        gameAnalytics().updateRemoteValues([this] {
            log("The remote values have arrived.");
            // The callback is looked up when the values arrive, not when they are requested, so
            // one that is set while the request is under way still runs.
            customRemoteValuesMethod ? customRemoteValuesMethod() : log("No remote-values callback is set.");
            log("The remote values have been handled.");
        });
    });
}

// Tells whether the service can take events now. Without settled consent it answers false and does
// not start the service.
bool ByteBrewHelper::isByteBrewInitialized() {
    if (!switchedOn() || zarvento().consent() != Zarvento::Consent::Settled)
        return false;
    if (gameAnalytics().hasStarted())
        return true;
    // The answer is false even though a start has just been asked for, so the event that led here
    // is dropped and a later one finds the service running.
    gameAnalytics().start();
    return false;
}

bool ByteBrewHelper::canSend() {
    const bool ready = isByteBrewInitialized();
    if (!ready)
        componentLog("The game-analytics service has not started, so an event is dropped.");
    return ready;
}

// Adds the result of each comparison, 0 or 1. Both rewarded formats share one counter; banners,
// rectangles and app-open adverts leave the counters as they are.
void ByteBrewHelper::AdWatched(AdFormats format) {
    if (switchedOn()) {
        totalInterestitialAds += format == AdFormats::Interestitial;
        totalRewardedVideoAds += format == AdFormats::RewardedVideo || format == AdFormats::RewardedInterestitial;
    }
}

void ByteBrewHelper::ResetAds() {
    if (switchedOn())
        totalInterestitialAds = totalRewardedVideoAds = 0;
}

double ByteBrewHelper::TimeTakenInSeconds() const {
    return service<Device>().localTime() - LevelStartTime;
}

void ByteBrewHelper::logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason) {
    if (!switchedOn())
        return;
    // Stored before canSend, so that later events name the right level even when this one is
    // dropped.
    currentLevelNumber = number;
    currentLevelType = nameOf(type);
    if (!canSend())
        return;
    TextPairs parameters{{"LevelNo", toText(number)}, {"LevelType", currentLevelType}};
    // A start opens a new measuring period and carries no totals. The other statuses report the
    // period so far: a level failed 40 seconds after its start with two paid interstitials sends
    // TimeTaken 40, InterWatched 2 and RVWatched 0.
    if (status == LevelStatus::LevelStart) {
        LevelStartTime = service<Device>().localTime();
        ResetAds();
    } else {
        parameters.emplace_back("TimeTaken", toText(TimeTakenInSeconds()));
        parameters.emplace_back("InterWatched", toText(totalInterestitialAds));
        parameters.emplace_back("RVWatched", toText(totalRewardedVideoAds));
    }
    if (status == LevelStatus::LevelFailed)
        parameters.emplace_back("FailReason", nameOf(reason));
    gameAnalytics().customEvent(nameOf(status), parameters);

    // A skip has no counterpart among the progress steps. It would be index 3 in an array of
    // three, where at() throws, so it goes out as a custom event alone.
    if (status != LevelStatus::LevelSkip) {
        constexpr std::array progress{Progress::Started, Progress::Failed, Progress::Completed}; // by LevelStatus
        gameAnalytics().progressEvent(progress.at(static_cast<std::size_t>(status)), currentLevelType, toText(number));
    }
}

void ByteBrewHelper::logMaxAdData(AdStatus status, AdFormats format, const std::string& placement,
                                  const MediatedAdvert& advert) {
    if (!canSend())
        return;
    gameAnalytics().customEvent(nameOf(status), {{"Placeholder", placement},
                                                 {"LevelNo", toText(currentLevelNumber)},
                                                 {"AdSource", advert.network},
                                                 {"AdPlatform", "Max"},
                                                 {"AdUnitName", advert.unit},
                                                 {"Currency", "USD"},
                                                 {"Revenue", toText(advert.revenue)},
                                                 {"LevelType", currentLevelType},
                                                 {"AdFormat", nameOf(format)}});
    // Revenue stands for a view here: requests, clicks and failures are sent as events but do not
    // touch the counters.
    if (status == AdStatus::AdPaid)
        trackPaidAdvert(format, placement);
}

void ByteBrewHelper::logAdmobData(AdStatus status, AdFormats format, const std::string& placement,
                                  const AdvertPayment& payment) {
    // The status is tested first, so an event that is not a payment neither asks the service to
    // start nor logs a dropped event.
    if (status != AdStatus::AdPaid || !canSend())
        return;
    gameAnalytics().customEvent("AdPaid", {{"Placeholder", placement},
                                           {"LevelNo", toText(currentLevelNumber)},
                                           {"AdPlatform", "Admob"},
                                           {"Currency", payment.currency},
                                           {"Revenue", toText(payment.amount())},
                                           {"LevelType", currentLevelType},
                                           {"AdFormat", nameOf(format)}});
    trackPaidAdvert(format, placement);
}

// Counts the advert and sends the service's own advert event where there is a matching type. A
// rewarded interstitial raises the rewarded counter but sends no advert event; rectangles and
// app-open adverts do neither.
void ByteBrewHelper::trackPaidAdvert(AdFormats format, const std::string& placement) {
    AdWatched(format);
    if (format == AdFormats::Interestitial)
        gameAnalytics().advertEvent(Advert::Interstitial, placement);
    else if (format == AdFormats::RewardedVideo)
        gameAnalytics().advertEvent(Advert::Reward, placement);
    else if (format == AdFormats::Banner)
        gameAnalytics().advertEvent(Advert::Banner, placement);
}

void ByteBrewHelper::logPowerUpUsage(PowerUpNames standardName, const std::string& gameName) {
    if (canSend()) {
        gameAnalytics().customEvent("PowerUpUsed", {{"StandardPowerUpName", nameOf(standardName)},
                                                    {"LevelNo", toText(currentLevelNumber)},
                                                    {"LevelType", currentLevelType},
                                                    {"GamePowerUpName", gameName}});
    }
}

void ByteBrewHelper::logEvent(const std::string& name) {
    if (canSend())
        gameAnalytics().customEvent(name, {});
}

void ByteBrewHelper::logCustomEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    if (canSend())
        gameAnalytics().customEvent(name, {{parameter, value}});
}

} // namespace plombix
