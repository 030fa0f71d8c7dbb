/*
 * Carries the start-up from the hand-over to the main menu, and afterwards loads, shows and
 * settles app-open adverts. Callbacks, timers and focus changes raise flags, and onFrame turns
 * these into work. With a launch advert, a named wait limits the time on the start-up scene, and a
 * load or a failure ends it early. Showing hides the banners and puts up a backdrop; closing or
 * failing to display brings the banners back and has the backdrop removed.
 */
#include "monetisation/zarvento/modules/OpenAdsManager.h"

#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/AdmobRVInter.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/RVManager.h"
#include "services/ConsentService.h"
#include "services/Device.h"

namespace plombix {

namespace {

constexpr double FreshHours = 4;
constexpr double ResumeGap = 30;  // seconds since the last full-screen advert
constexpr float MenuDelay = 5;    // seconds that the networks get to start when there is no launch advert
constexpr float ShowDelay = 0.2f; // real seconds
constexpr float ReloadDelay = 1;  // seconds
// The wait is started and stopped under this one name, so both calls must use it.
constexpr const char* AdWaitCoroutine = "MaxWaitToSwitchScenes";

} // namespace

OpenAdsManager::OpenAdsManager() {
    // Lets callLater reach the method by this name, as noteDismissed does for the reload.
    answers("delayLoadCall", &OpenAdsManager::delayLoadCall);
}

// Each flag is cleared before its work is done, so a flag raised by that work is kept. One tested
// further down is taken in the same frame: the end of the launch wait sets the menu at once. One
// tested further up waits a frame: showOpenAds asking for a load is served next time. Moving a
// block changes these delays.
void OpenAdsManager::onFrame() {
    if (std::exchange(AdmobSDKInnit, false)) {
        log("The direct network has started: loading its adverts.");
        makeFirstDirectLoads();
    }
    if (std::exchange(MaxSDKInitted, false)) {
        log("The mediating network has started: loading its adverts.");
        makeFirstMediatedLoads();
    }
    if (std::exchange(OpenAdDismissed, false))
        zarvento().OpenAdBG->setActive(false);
    if (std::exchange(CallFromFirebase_StartOpenAdFuntionality, false))
        takeOver();
    if (std::exchange(flg_LoadOpenAd, false))
        LoadOpenAds();
    if (std::exchange(flg_showOpenAd, false))
        showOpenAds();
    if (std::exchange(flg_stopSceneWaitCoroutines, false)) {
        // The timer is stopped first, or it could later set the menu and report the start time a
        // second time.
        stopSceneWaitCoroutines();
        shouldSetMainMenu = true;
        reportStartTime();
    }
    if (std::exchange(shouldSetMainMenu, false))
        zarvento().setMainmenuScene();
}

void OpenAdsManager::takeOver() {
    if (analytics().shouldShowOpenAdsOnStartUpBasedOnSessionNumber()) {
        // The wait begins before the networks are started, so a network that never answers cannot
        // keep the player on the start-up scene.
        startSceneWaitCoroutine();
        InternalOpeanAdOnStartup();
        return;
    }
    startWithoutLaunchAdvert();
    // Counts the launch show as already used, so noteLoaded keeps the advert loaded below for
    // later instead of showing it on the start-up scene.
    openAdIsShownOnceOnStart = true;
    flg_LoadOpenAd = true;
    start(DelayedLoadMenu());
    log("Not waiting for OpenAds, Directly Loading Menu.");
}

MediatingNetwork::Options OpenAdsManager::mediatingOptions() {
    return {.key = zarvento().ApplovinSDKKey, .userId = "USER_ID", .ageRestricted = zarvento().isChildDirected};
}

// The start-up goes on after a consent request that failed, but that is no consent.
MediatingNetwork::Options OpenAdsManager::mediatingOptionsWithConsent() {
    MediatingNetwork::Options options = mediatingOptions();
    options.userConsent = service<ConsentService>().canRequestAdverts();
    return options;
}

void OpenAdsManager::startMediatingNetwork(const MediatingNetwork::Options& options, Callback first) {
    const auto started = [this, first = std::move(first)] {
        // The caller's step runs before the flag goes up, so the launch decision is made before a
        // frame starts the other formats' loads.
        notify(first);
        attempt("Exception While Setting the Debugger ", [] {
            MediatingNetwork& network = mediatingNetwork();
            zarvento().isTestModeEnabled ? network.showMediationDebugger() : network.disableCreativeDebugger();
        });
        MaxSDKInitted = true;
    };
    attempt("Exception While Starting the Mediating Network ", [&] { mediatingNetwork().start(options, started); });
}

void OpenAdsManager::startDirectNetwork() {
    attempt(DirectStartFailed, [this] {
        // Set before the start, so that it already holds when the network reports back.
        directNetwork().raiseEventsOnMainLoop();
        directNetwork().start([this] { AdmobSDKInnit = true; });
    });
}

bool OpenAdsManager::loadRewardedInterstitialIfUsed() {
    const AdType settings = configuration().rewardedInterstitialSettings();
    // Both conditions are needed: an enabled format that is served by the mediating network also
    // returns false here.
    if (!settings.Enabled || !settings.usesDirectNetwork())
        return false;
    zarvento().enabelRVInterAds();
    AdmobRVInter::Instance()->loadAdmobRVInter();
    return true;
}

void OpenAdsManager::loadDirectVideoIfUsed() {
    if (configuration().areRewardedAdmob) {
        analytics().logAdmobData(AdStatus::AdRequest, AdFormats::RewardedVideo, zarvento().Placeholder_RV);
        RVManager::Instance()->loadAdmobRewardedAds();
    }
}

void OpenAdsManager::loadMediatedVideoIfUsed() {
    if (configuration().areRewardedMax) {
        analytics().logMaxAdData(AdStatus::AdRequest, AdFormats::RewardedVideo, zarvento().Placeholder_RV);
        loadMediated(AdvertKind::Rewarded, zarvento().ApplovoinRewardedVideoUnitID);
    }
}

// A remote configuration may have switched the launch advert off while the network was starting.
bool OpenAdsManager::decideLaunchLoad() {
    if (!configuration().openAdSettings().ShowOnLaunch) {
        // No launch advert will come, so the menu need not wait for the timer.
        endLaunchWait();
        log("Open Ads are disabled. Cannot Show.");
        return false;
    }
    // A loaded advert that is still fresh needs no request, and the caller then sets no launch
    // mark.
    if (IsOpenAdAvailable())
        return false;
    flg_LoadOpenAd = true;
    log("Call sent to load OpenAds.");
    return true;
}

void OpenAdsManager::startSceneWaitCoroutine() {
    start(MaxWaitToSwitchScenes(), AdWaitCoroutine);
}

void OpenAdsManager::stopSceneWaitCoroutines() {
    stop(AdWaitCoroutine);
}

void OpenAdsManager::endLaunchWait() {
    // Only the start-up scene has a wait to end. Without this test, a load that fails during play
    // would send the player to the main menu. The |= keeps a request that no frame has taken yet.
    flg_stopSceneWaitCoroutines |= zarvento().isOnStartUpScene();
}

Routine OpenAdsManager::MaxWaitToSwitchScenes() {
    // Copied before the pause, so the log gives the time really waited even if the setting changes
    // meanwhile.
    const float wait = zarvento().maxWaitToShowOpenAd;
    co_await seconds(wait);
    // The scene may have changed during the wait, and then there is nothing left to switch or
    // report.
    if (zarvento().isOnStartUpScene()) {
        log(toText("Scene Switched after Waiting for Ad. ", wait, "S"));
        shouldSetMainMenu = true;
        reportStartTime();
    }
}

Routine OpenAdsManager::DelayedLoadMenu() {
    co_await seconds(MenuDelay);
    shouldSetMainMenu = true;
}

// The seconds are negative, and dashboards may be built on that.
void OpenAdsManager::reportStartTime() {
    // Start minus now: a start at 100 and a clock at 107.6 give -7.6, which the cast cuts towards
    // zero to -7.
    const double difference = zarvento().SDKStartTime - service<Device>().utcTime();
    zarvento().logEventWithIntValueParameter("SDKStartTime", "Seconds", static_cast<int>(difference));
}

void OpenAdsManager::LoadOpenAds() {
    log("Loading Open Ads. ");
    requestAdvert();
}

bool OpenAdsManager::IsOpenAdAvailable() const {
    // Comes first because loadTime is 0 until an advert has loaded, and the age would mean
    // nothing.
    if (!hasAdvert()) {
        log("No app-open advert is loaded.");
        return false;
    }
    // The clock counts seconds: 7200 since loading is 2 hours and fresh, while 14400 is exactly 4
    // and already too old.
    const double hours = (service<Device>().utcTime() - loadTime) / 3600;
    log(toText("The app-open advert was loaded ", hours, " hours ago."));
    return hours < FreshHours;
}

void OpenAdsManager::showOpenAds() {
    if (!IsOpenAdAvailable()) {
        // Asks for a replacement in the next frame. This show request is dropped, not kept for the
        // new advert.
        flg_LoadOpenAd = true;
        log("Open Ad is not Available at the moment.");
        return;
    }
    log("Open Ad Show call Started.");
    if (isShowingOpenAd) {
        log("Open Ad Not Available, Already Showing. Returning.");
        return;
    }
    // Only a banner that is up gets marked, so restoreBanners does not bring back one that was
    // hidden before the advert.
    if (zarvento().bannerBeingShown) {
        zarvento().OpenAdCheck_BannerBeingShown = true;
        zarvento().hideBanner();
    }
    if (zarvento().BigbannerBeingShown) {
        zarvento().OpenAdCheck_BigBannerBeingShown = true;
        zarvento().hideBigBanner();
    }
    start(showOpenAdInternalCoroutine(ShowDelay));
}

Routine OpenAdsManager::showOpenAdInternalCoroutine(float delay) {
    co_await realSeconds(delay);
    try {
        showOpenAdInternal();
    } catch (const std::exception& failure) {
        noteDisplayFailed(failure.what()); // or the backdrop would stay up for good
    }
}

void OpenAdsManager::noteLoaded() {
    loadTime = service<Device>().utcTime();
    // Only the first advert to load on the start-up scene is shown by itself. On other scenes the
    // && stops early and leaves the launch show unused.
    if (zarvento().isOnStartUpScene() && !std::exchange(openAdIsShownOnceOnStart, true)) {
        endLaunchWait();
        flg_showOpenAd = true;
    }
}

void OpenAdsManager::noteLoadFailed(const std::string& error) {
    log("Failed to load the open ad. (reason: {0}) " + error);
    endLaunchWait();
}

void OpenAdsManager::noteDisplayed() {
    isShowingOpenAd = true;
    log("Displayed app open ad");
}

void OpenAdsManager::noteDismissed() {
    log("Closed app open ad");
    isShowingOpenAd = false;
    // The launch advert does not delay the next interstitial, whereas another app-open advert
    // starts the gap anew. The mark is cleared so that it covers one advert only.
    if (std::exchange(flg_temp, false))
        waiveInterstitialGap();
    else
        zarvento().lastAdShownTime = service<Device>().utcTime();
    restoreBanners();
    OpenAdDismissed = true;
    if (zarvento().getShowMultipleOpenAds())
        callLater("delayLoadCall", ReloadDelay);
}

void OpenAdsManager::noteDisplayFailed(const std::string& error) {
    log("Failed to present the ad (reason: {0}) " + error);
    restoreBanners();
    // Has an effect only if the failure came on the start-up scene, where the menu is still
    // awaited.
    endLaunchWait();
    OpenAdDismissed = true;
}

void OpenAdsManager::waiveInterstitialGap() {
    // Dates the last advert back by one full gap: at 1000 with a timer of 30 it becomes 970, so
    // the gap has just run out.
    zarvento().lastAdShownTime = service<Device>().utcTime() - zarvento().adTimerInter;
}

void OpenAdsManager::restoreBanners() {
    // Each mark is cleared as it is used, so a second call does not show the banner again.
    if (std::exchange(zarvento().OpenAdCheck_BannerBeingShown, false))
        zarvento().showBannerAgain();
    if (std::exchange(zarvento().OpenAdCheck_BigBannerBeingShown, false))
        zarvento().showBigBannerAgain();
}

bool OpenAdsManager::shouldShowOpenAdOnAppStateChanged() const {
    const double elapsed = zarvento().secondsSinceLastAd();
    const bool paused = zarvento().isOpenAdsPaused();
    log(toText(std::boolalpha, "Pause OpenAds Value is:", paused, " & LastAdShow Time: ", elapsed));
    // Exactly 30 seconds is not enough, but the session number may equal the configured one.
    return elapsed > ResumeGap && !paused &&
           zarvento().SDKsessionNumber >= configuration().openAdSettings().ResumeOpenAdSessionNumber;
}

void OpenAdsManager::checkForOpenAdsOnStateChanged(bool focus) {
    // The three values are worked out before the test so that the log can show them all, whichever
    // one refused.
    const bool configured = zarvento().getShowMultipleOpenAds();
    const bool due = shouldShowOpenAdOnAppStateChanged();
    const bool screenIsFree = !zarvento().AdShowingAtTheMoment;
    if (!focus || !configured || !due || !screenIsFree) {
        log(toText(std::boolalpha, "Cannot Show Open Ads on State Changed.", configured, " : ", due, " : ",
                   screenIsFree));
        return;
    }
    flg_showOpenAd = true;
    // The show starts in a later frame, so setting the placement after the flag is early enough
    // for its analytics.
    zarvento().Placeholder_OpenAd = Placeholders::Revive;
    log("Showing OpenAd on State Changed.");
}

} // namespace plombix
