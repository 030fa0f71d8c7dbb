/*
 * Starts the analytics service and brings in the remote configuration, then lets the rest of the
 * component start. The steps run as a chain of callbacks: dependency check, defaults, fetch,
 * activation and FetchComplete, which applies the placements and thresholds and starts attribution
 * and the app-open logic. If the dependencies are missing, startWithoutService takes the place of
 * the steps after the check. The getters for remote values return the caller's fallback until the
 * defaults are in place. The session counter is kept in the preferences and decides whether an
 * app-open advert may greet the user.
 */
#include "monetisation/zarvento/modules/FirebaseManager.h"

#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/PreferenceKeys.h"
#include "monetisation/zarvento/RemoteText.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/GooglePlayReviewManager.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

#include <limits>

namespace plombix {

namespace {

constexpr const char* PlacementsKey = "AdsConfig";
constexpr const char* ThresholdsKey = "LTVjson_Android";
// Twelve hours, which makes 43200 seconds.
constexpr double FetchCacheSeconds = 12 * 60 * 60;
// A remote placement text of up to 50 characters is not handed to the configuration; one of 51 is.
constexpr std::size_t LongestIgnoredText = 50;

// A step that fails ends the chain; the back-up timer then carries the start-up on.
constexpr const char* StartFailed = "The analytics service failed while starting: ";

// boolalpha makes flags appear as true and false instead of 1 and 0.
template <class Value> void logRemoteValue(const std::string& key, const Value& value) {
    componentLog(toText(std::boolalpha, "Getting Remote Value for Key: ", key, " Value:", value));
}

void logSettings() {
    const Zarvento& c = zarvento();
    componentLog(toText("Settings: logs ", c.EnableLogs, ", double banners ", c.DoubleBannerAds, ", quality control ",
                        c.EnableQualityControl, ", interstitial gap ", c.adTimerInter, ", events ",
                        c.enableFirebaseLogs, ", launch wait ", c.maxWaitToShowOpenAd, ", review level ",
                        c.UserReviewLevelNo, ", test mode ", c.isTestModeEnabled, ", internet check ",
                        c.EnableNoInternetCheck, ", review ", GooglePlayReviewManager::Instance()->EnableInAppReview,
                        ", extra attribution ", c.LogAFExtraEvents, ", request events ", analytics().logAdRequests,
                        ", banner events ", analytics().logBannerAdData, ", ad break ", c.EnableAdBreak, " every ",
                        c.AdBreakTimer, ", store review only ", c.byPassCutomRateUsDialog, ", update ",
                        c.EnableForceUpdate));
}

// The banner and the big banner share one test unit.
void useTestUnits(ZarventoState& state) {
    const DirectNetwork& network = service<DirectNetwork>();
    state.AdmobBannerID = state.AdmobBigBannerID = network.testUnit(AdvertKind::Banner);
    state.AdmobOpenAdID = network.testUnit(AdvertKind::AppOpen);
    state.AdmobInterID = network.testUnit(AdvertKind::Interstitial);
    state.AdmobRVideoID = network.testUnit(AdvertKind::Rewarded);
    state.AdmobRVInterID = network.testUnit(AdvertKind::RewardedInterstitial);
}

} // namespace

FirebaseManager& FirebaseManager::Instance() {
    static PerRun<FirebaseManager> _Instance;
    return *_Instance;
}

void FirebaseManager::log(const std::string& text) {
    componentLog(text);
}

void FirebaseManager::InitializeFirebase() {
    // LTVjson still holds the built-in text here, so the thresholds have values before the service
    // answers. FetchComplete takes them again from the remote text.
    takeThresholds();
    // Must precede the dependency check, because setDefaults passes this text on as the default
    // for the placements.
    AdsJson = PlaceholderReader::shippedText();
    if (canCallStartUpScene)
        zarvento().startFirebaseBackupCoroutine();
    attempt(StartFailed, [this] {
        service<AnalyticsService>().checkDependencies([this](const ServiceError& error) {
            // The callback may run after the outer attempt has returned, so it needs a guard of
            // its own. The later steps of the chain repeat the pattern for the same reason.
            attempt(StartFailed, [&] { error ? startWithoutService(*error) : setDefaults(); });
        });
    });
}

// Leaves _FirebaseOkToUse false, so the getters keep returning their fallbacks while the app-open
// logic and attribution still start.
void FirebaseManager::startWithoutService(const std::string& status) {
    logWarning("The dependencies of the analytics service are not available: " + status);
    zarvento().StartOpenAdLogic("Call from Default");
    zarvento().isInternetAvailable();
    attribution().initAppsFlyer(false);
}

void FirebaseManager::setDefaults() {
    defaults = NamedValues{{ThresholdsKey, LTVjson}, {PlacementsKey, AdsJson}};
    // The game adds to the defaults, or replaces them, before they are handed to the service; what
    // it adds later does not reach the service through this call.
    callFirebaseCustomDefaults();
    service<AnalyticsService>().setDefaults(*defaults, [this] {
        // From here on the getters ask the service, even though the fetch has not yet finished.
        _FirebaseOkToUse = true;
        log("The analytics service is ready.");
        attempt(StartFailed, [this] { fetch(); });
    });
}

// After a failed fetch the service answers with what it had before, so the chain goes on.
void FirebaseManager::fetch() {
    service<AnalyticsService>().fetch(FetchCacheSeconds,
                                      [this](const ServiceError&) { attempt(StartFailed, [this] { activate(); }); });
}

void FirebaseManager::activate() {
    service<AnalyticsService>().activate([this](const ServiceError& error) {
        // A failed activation is logged and ends the chain, so FetchComplete does not run.
        if (error)
            log(StartFailed + *error);
        else
            attempt(StartFailed, [this] { FetchComplete(); });
    });
}

void FirebaseManager::FetchComplete() {
    AdsJson = service<AnalyticsService>().text(PlacementsKey);
    // A text too short to matter leaves the present placements and goes on to applyConfigs. A
    // longer one that the configuration refuses ends the start-up chain here.
    if (AdsJson.size() > LongestIgnoredText && !configuration().setRemoteJson(AdsJson))
        return;
    configuration().applyConfigs();
    LTVjson = service<AnalyticsService>().text(ThresholdsKey);

    Zarvento& component = zarvento();
    preferences().setInt(zarventoKeys::NoInternetCheck, component.EnableNoInternetCheck ? 1 : 0);
    // The game's callback runs once the configuration has been applied, and before the settings
    // are logged, so the log shows what the callback changed.
    notify(setGameLogicRemoteValuesFuntion);
    logSettings();
    // Comes after the configuration and the game's callback, so that the test units replace
    // whatever ids those have set.
    if (component.isTestModeEnabled)
        useTestUnits(component);
    // With a gap of 30 and a last time of 100 this gives 70, so at time 100 the full gap already
    // counts as passed.
    component.lastAdShownTime -= component.adTimerInter; // the first interstitial need not wait
    log("Setting LAST at Fetch Complete.");
    attribution().initAppsFlyer(true);
    component.StartOpenAdLogic("Call from Default");
    component.isInternetAvailable();
    takeThresholds();
}

void FirebaseManager::takeThresholds() {
    attempt("The revenue thresholds are not valid: ", [this] {
        // A text that yields no result leaves the earlier thresholds in place.
        if (const std::optional<RootObject> ltvData = parseThresholds(LTVjson)) {
            LtvDay1Top10 = ltvData->ltvjson.AdLTV_OneDay_Top10Percent;
            LtvDay1Top20 = ltvData->ltvjson.AdLTV_OneDay_Top20Percent;
            LtvDay1Top30 = ltvData->ltvjson.AdLTV_OneDay_Top30Percent;
            LtvDay1Top40 = ltvData->ltvjson.AdLTV_OneDay_Top40Percent;
            LtvDay1Top50 = ltvData->ltvjson.AdLTV_OneDay_Top50Percent;
        }
    });
}

// Has to be called early: the provider is used in setDefaults and the callback in FetchComplete,
// and neither step is repeated for functions that are set later.
void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(DefaultsProvider provider, Callback callback) {
    customRemoteValuesFuntion = std::move(provider);
    setGameLogicRemoteValuesFuntion = std::move(callback);
}

void FirebaseManager::callFirebaseCustomDefaults() {
    // The defaults exist only once setDefaults has run; a call before that logs a line and does
    // nothing else.
    if (!defaults) {
        log("No defaults function is set.");
        return;
    }
    notify(customRemoteValuesFuntion, *defaults);
    log("Custom Default Values Set.");
}

template <class Value>
Value FirebaseManager::remoteValue(Value (AnalyticsService::*read)(const std::string&) const, const std::string& key,
                                   Value fallback) const {
    // Starts from the fallback and overwrites it only if the read succeeds, so a read that throws
    // leaves the fallback as the result.
    Value value = std::move(fallback);
    if (_FirebaseOkToUse)
        attempt("A remote value could not be read: ", [&] { value = (service<AnalyticsService>().*read)(key); });
    return value;
}

std::int64_t FirebaseManager::getRemoteLong(const std::string& key, std::int64_t fallback) const {
    const std::int64_t value = remoteValue(&AnalyticsService::integer, key, fallback);
    logRemoteValue(key, value);
    return value;
}

bool FirebaseManager::getRemoteValuebool(const std::string& key, bool fallback) const {
    const bool value = remoteValue(&AnalyticsService::flag, key, fallback);
    logRemoteValue(key, value);
    return value;
}

double FirebaseManager::getValueDouble(const std::string& key, double fallback) const {
    logRemoteValue(key, fallback);
    return remoteValue(&AnalyticsService::number, key, fallback);
}

std::string FirebaseManager::getValueString(const std::string& key, const std::string& fallback) const {
    logRemoteValue(key, fallback);
    return remoteValue(&AnalyticsService::text, key, fallback);
}

void FirebaseManager::updateSessionNumber() {
    int& session = zarvento().SDKsessionNumber;
    const int stored = preferences().getInt(zarventoKeys::SessionNumber, session);
    // Capped before the addition so that it cannot overflow: a stored 4 becomes 5, while the
    // largest int is lowered by one and raised again, and so stays as it is.
    session = std::min(stored, std::numeric_limits<int>::max() - 1) + 1;
    preferences().setInt(zarventoKeys::SessionNumber, session);
    log(toText("User Session No is ", session));
}

bool FirebaseManager::shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const {
    const AdType settings = configuration().openAdSettings();
    // The limit itself counts: with a limit of 3, session 2 is refused and session 3 is accepted.
    // It compares the number that updateSessionNumber sets, so that has to run first.
    const bool applies = settings.ShowOnLaunch && zarvento().SDKsessionNumber >= settings.LaunchOpenAdSessionNumber;
    log(applies ? "Session Check Matched for OpenAds. Should Show OpenAds."
                : "OpenAds are Disabled because of Session Numbers.");
    return applies;
}

} // namespace plombix
