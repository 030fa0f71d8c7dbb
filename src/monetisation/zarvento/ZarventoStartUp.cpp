/*
 * Takes the app from its cold start to the main menu and handles its return from the background.
 * `onStart` loads the configuration, begins a held load of the menu scene and asks for consent.
 * The first answer that permits services raises a flag, and `onFrame` then starts analytics; a
 * refusal opens the menu without them. `StartOpenAdLogic` gives the opening advert its go-ahead
 * once, whether it is called by the back-up timer or from elsewhere.
 */
#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/PreferenceKeys.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/AdmobOpenAds.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/MaxOpenAds.h"
#include "services/ConsentService.h"
#include "services/Device.h"

namespace plombix {

namespace {

constexpr int TrackingUndecided = 100;
constexpr float AnalyticsPatience = 5;  // seconds
constexpr float ResumeAdvertGrace = 15; // seconds
constexpr const char* OpenAdWaitCoroutineTemp = "pauseOpenAdTemp";

// The network is looked up on each call, so a changed configuration takes effect at once. The
// chosen manager must exist by then, as it is dereferenced directly.
OpenAdsManager& configuredOpenAds() {
    if (configuration().openAdSettings().usesDirectNetwork())
        return *AdmobOpenAds::Instance();
    return *MaxOpenAds::Instance();
}

} // namespace

void Zarvento::onStart() {
    configuration().getfromFile();
    log("Start Method Called.");
    start(LoadSceneForMainMenu());
    SDKStartTime = service<Device>().utcTime();
    // The saved total has to be loaded before any revenue is booked, or the next update would
    // overwrite it with a smaller one.
    previousOnedayAdRevenueCache = preferences().getFloat(zarventoKeys::AdvertRevenue, 0);
    currentActiveSceneName = SplashSceneName;
    setFixedStartValues();
    analytics().updateSessionNumber();
    // Consent comes last because a service that throws is answered from inside this very call,
    // when the start values and the session number must already be set.
    startConsenting();
}

// These override the configuration until the remote one has been applied.
void Zarvento::setFixedStartValues() {
    DoubleBannerAds = false;
    EnableNoInternetCheck = false;
    EnableQualityControl = true;
    // With 0 the interval check lets an interstitial through as soon as any time has passed.
    adTimerInter = 0;
    enableFirebaseLogs = true;
    UserReviewLevelNo = 3;
    maxWaitToShowOpenAd = 10;
    isTestModeEnabled = false;
    EnableForceUpdate = true;

    // `initZarvento` must therefore run after this. An earlier call would lose its flags here, and
    // `runOnce` would keep it from being repeated.
    AdsSDKInitialized = SDKInitCallSent = false;
    AdShowingAtTheMoment = false;
    lastAdShownTime = service<Device>().utcTime();
    bannerCalledBeforeInit = false;
    bannerHideCallSent = bigBannerHideCallSent = false;
    bannerBeingShown = BigbannerBeingShown = false;
    OpenAdCheck_BannerBeingShown = OpenAdCheck_BigBannerBeingShown = false;
}

Routine Zarvento::LoadSceneForMainMenu() {
    co_await nextFrame();
    // The flag allows a single held load, so a second start of this routine ends without another
    // one.
    if (SceneSwitchasyncOperation) {
        log("The main menu is being loaded already.");
        co_return;
    }
    scenes().loadHeld(MainMenuSceneName);
    SceneSwitchasyncOperation = true;
    log("Call sent to load MainMenu");
}

void Zarvento::setMainmenuScene() {
    // Without a held load there is nothing to release. The request is dropped, not remembered, so
    // the caller must wait until loading has begun.
    if (!SceneSwitchasyncOperation) {
        log("SceneSwitchasyncOperation is Null ");
        return;
    }
    scenes().releaseHeld();
    log("Call sent to Show MainMenu ");
}

void Zarvento::startConsenting() {
    try {
        service<ConsentService>().update(isChildDirected, [this](const auto& error) { OnConsentInfoUpdated(error); });
    } catch (const std::exception& failure) {
        // A throw is turned into an ordinary error answer, so both kinds of failure take the same
        // path.
        OnConsentInfoUpdated(failure.what());
    }
}

void Zarvento::OnConsentInfoUpdated(const ServiceError& error) {
    if (error) {
        log("Error in OnConsentInfoUpdated " + *error);
        // A failed consent update does not block the start: the services go ahead as if consent
        // had been settled.
        StartFirebaseInitializations();
        return;
    }
    try {
        service<ConsentService>().showFormIfRequired([this](const auto& outcome) { onConsentFormDismissed(outcome); });
    } catch (const std::exception& failure) {
        onConsentFormDismissed(failure.what());
    }
}

void Zarvento::onConsentFormDismissed(const ServiceError& error) {
    if (error)
        logWarning("The consent form failed: " + *error);
    // An error is enough to go on, and the service is asked for its verdict only when the form
    // ended without one.
    if (error || service<ConsentService>().canRequestAdverts()) {
        StartFirebaseInitializations();
    } else {
        // Set without looking at the current state, so a refusal also replaces a `Settled` that
        // the tracking answer brought earlier, and advert requests stop from then on.
        consentState = Consent::Refused;
        start(openMenuWithoutServices());
    }
}

Routine Zarvento::openMenuWithoutServices() {
    log("Consent was refused: this run has no adverts and no analytics.");
    co_await seconds(1); // the held load has begun by then
    setMainmenuScene();
}

void Zarvento::ATTStatusRecieved(int status) {
    // An undecided status leaves consent pending, so a later answer can still start the services.
    if (status != TrackingUndecided)
        StartFirebaseInitializations();
    log("The tracking status has been received.");
}

// Consent and tracking may both answer. The first answer starts the services, and none overrides a refusal.
void Zarvento::StartFirebaseInitializations() {
    if (consentState == Consent::Pending) {
        consentState = Consent::Settled;
        StartFirebaseInitialization = true;
    }
}

void Zarvento::startFirebaseBackupCoroutine() {
    start(StartOpenAdLogic_cr(AnalyticsPatience));
    log("startFirebaseBackupCoroutine");
}

Routine Zarvento::StartOpenAdLogic_cr(float delayInSeconds) {
    co_await seconds(delayInSeconds);
    logDebug("The back-up timer of the analytics service has run out.");
    StartOpenAdLogic("Call from Timer Logic");
}

void Zarvento::StartOpenAdLogic(const std::string& msg) {
    // The first caller takes the flag down and goes on; later ones only log. The back-up timer is
    // not cancelled, so this is what makes its late call harmless.
    if (!std::exchange(analytics().canCallStartUpScene, false)) {
        log("Cannot Call StartOpenAdLogic because of the check.: " + msg);
        return;
    }
    // Nothing is shown here: the manager is only given a flag to act on.
    configuredOpenAds().CallFromFirebase_StartOpenAdFuntionality = true;
}

void Zarvento::onFocus(bool focused) {
    // Handled for a loss of focus too, so the grace period starts at the first focus change after
    // a banner click. It only starts the wait, so a pause in force still stops the advert further
    // down.
    if (std::exchange(isBannerClicked, false))
        enableOpenAdsWhichWereTemporarilyPaused();
    log(focused ? "The app has gained focus." : "The app has lost focus.");
    if (!focused)
        return;
    if (pauseOpenAds) {
        log("Cannot Show Open Ads because they are Temporarily Disabled.");
        return;
    }
    if (!AdsSDKInitialized || advertsRefused())
        return;
    log("Show OpenAds on State Changed.");
    const Placeholder* record = configuration().getPlceHolderObj(PlaceholderReader::OpenAdPlaceHolder);
    if (!record)
        log("OpenAds OnResume Json Object is Null. Check JSON");
    else if (record->OpenAd.ShowOnResume)
        configuredOpenAds().checkForOpenAdsOnStateChanged(true);
    else
        log("OpenAds OnResume are Disabled from Json");
}

bool Zarvento::getShowMultipleOpenAds() {
    const Placeholder* record = configuration().getPlceHolderObj(PlaceholderReader::OpenAdPlaceHolder);
    // A missing record counts as a no.
    if (!record) {
        log("OpenAd Json Object is Null. Check JSON");
        return false;
    }
    if (!record->OpenAd.ShowOnResume)
        log("OpenAds are Disabled on Resume from Json");
    return record->OpenAd.ShowOnResume;
}

void Zarvento::pauseOpenAdsTemporarily() {
    // The pause has no time limit of its own: it lasts until
    // `enableOpenAdsWhichWereTemporarilyPaused` is called and its wait has run out.
    pauseOpenAds = true;
    log("Temporary OpenAds Paused Enabled");
}

void Zarvento::enableOpenAdsWhichWereTemporarilyPaused() {
    log("Call sent to Enable Temporary OpenAds Paused");
    // The old wait is stopped first, so the latest call sets the end: calls at seconds 0 and 10
    // lift the pause at 25, not at 15.
    stop(OpenAdWaitCoroutineTemp);
    start(pauseOpenAdTemp(), OpenAdWaitCoroutineTemp);
}

Routine Zarvento::pauseOpenAdTemp() {
    co_await seconds(ResumeAdvertGrace);
    pauseOpenAds = false;
    log("Temporary OpenAds Paused Disabled");
}

} // namespace plombix
