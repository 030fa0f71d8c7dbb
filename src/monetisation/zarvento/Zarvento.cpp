/*
 * Keeps one component alive across scenes, brings the advert side up once, and tells the showing
 * code whether the network allows a request. `initZarvento` stores the banner positions and then
 * runs `initAdsSDKs`, which raises the flags that later requests are tested against. Work left
 * behind by service callbacks waits in boolean flags until `onFrame` takes it up.
 */
#include "monetisation/zarvento/Zarvento.h"

#include "monetisation/zarvento/PreferenceKeys.h"
#include "monetisation/zarvento/modules/AdmobBanners.h"
#include "monetisation/zarvento/modules/ByteBrewHelper.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/GooglePlayReviewManager.h"
#include "monetisation/zarvento/modules/MaxBanners.h"
#include "services/Device.h"

namespace plombix {

namespace {

constexpr float OfflineTimeScale = 0.1f; // the game crawls on behind the no-internet dialog

} // namespace

void Zarvento::onCreate() {
    if (Instance().get() != this) {
        // A second copy leaves here before it can stamp times or start analytics, so the surviving
        // component's state stays as it was.
        object().setActive(false); // so that this copy's managers never start
        object().destroy();
        if (Instance()->AdsSDKInitialized) // there is no start-up left to wait for
            scenes().load(MainMenuSceneName);
        return;
    }
    object().keepAcrossScenes();
    lastAdShownTime = service<Device>().utcTime();
    activateGameAnalytics();
}

void Zarvento::activateGameAnalytics() {
    if (!EnableByteBrew || ByteBrewHelperObj->active()) {
        log("The game-analytics service is switched off in the component's settings.");
        return;
    }
    ByteBrewHelperObj->setActive(true);
    log("The game-analytics service is on.");
    // `setByteFuntionsForGameLogic` keeps its callback here when no helper exists yet. It is
    // handed over after the object has been activated, and the flag stops a second hand-over.
    if (byteBrewHelperRemoteFuntion && !callByteBrewRemoteOnce) {
        ByteBrewHelper::Instance()->setRemoteConfigOnSuccess(byteBrewHelperRemoteFuntion);
        callByteBrewRemoteOnce = true;
        log("The remote-values callback of the game-analytics service is set.");
    }
}

void Zarvento::onFrame() {
    currentActiveSceneName = scenes().currentName();
    // Each flag is cleared before its work runs, so a request raised during that work is kept for
    // the next frame instead of being lost.
    if (std::exchange(StartFirebaseInitialization, false))
        analytics().InitializeFirebase();
    if (std::exchange(flg_openGoogleReviewDialog, false))
        GooglePlayReviewManager::Instance()->ShowRateUsDialog();
    if (std::exchange(logLTV, false))
        updateUserLevelLTVOnMainThread();
}

void Zarvento::log(const std::string& msg) {
    if (EnableLogs)
        logDebug("Zarvento: " + msg);
    else if (std::exchange(logOnce, false))
        logDebug("Zarvento: All Logs are Disabled");
}

void Zarvento::LogException(const std::exception* e, const std::string& msg) {
    if (!msg.empty())
        log("Exception Helper Message: " + msg);
    if (e)
        log(std::string("Exception: ") + e->what());
}

void Zarvento::initZarvento(DirectPosition directPosition, MediatedPosition mediatedPosition,
                            bool /*isDefaultBannerAdaptive*/) {
    if (runOnce)
        return;
    logDebug("SDK VERSION: ", sdkVersion);
    // The positions and the size must be in place before `initAdsSDKs`, because it may call
    // `showBannerAgain`, which reads them back from the two managers.
    MaxBanners::Instance()->CurrentSimpleBannerPosition = mediatedPosition;
    AdmobBanners::Instance()->CurrentSimpleBannerPosition = directPosition;
    AdmobBanners::Instance()->CurrentSimpleBannerSize = BannerSize::Standard;
    initAdsSDKs();
}

void Zarvento::initAdsSDKs() {
    if (EnableQualityControl) {
        attempt("Exception While Starting QC ", [this] {
            service<Device>().callQualityControl("create");
            service<Device>().callQualityControl("start");
            log("QC Started");
        });
    }
    GooglePlayReviewManager::Instance()->loadData();
    runOnce = true;
    logEventWithStringValueParameter("SDKInfo", "Version", sdkVersion);
    if (EnableForceUpdate)
        startCheckingForAnUpdate();
    else
        log("App Update is Disabled.");
    // Both flags go up before the callback below runs, so a callback that asks for an advert at
    // once passes the initialisation checks.
    SDKInitCallSent = true;
    AdsSDKInitialized = true;
    if (EnableBannerOnInit || bannerCalledBeforeInit) {
        log("Show Banner Called Before Init.");
        showBannerAgain();
        bannerCalledBeforeInit = false;
        notify(SDKInitSuccessCallback);
    }
    // Only a stored 1 switches the dialog on; a missing key reads as 0. The banner step above
    // still used the former value.
    EnableNoInternetCheck = preferences().getInt(zarventoKeys::NoInternetCheck, 0) == 1;
    log(toText(std::boolalpha, "Internet Check Value is ", EnableNoInternetCheck));
}

// True means that the caller may carry on, not that the device is online: with the dialog switched
// off, an offline device also gets true. False comes with the dialog open and the game slowed.
bool Zarvento::isInternetAvailable() {
    if (service<Device>().isNetworkReachable()) {
        log("Network Aavailable.");
        return true;
    }
    if (std::exchange(logNoInternetOnceOnly, false))
        logEvent("NoInternetConnection");
    if (!EnableNoInternetCheck) {
        log("The no-internet dialog is off.");
        return true;
    }
    NoInternetDialog->setActive(true);
    setTimeScale(OfflineTimeScale);
    return false;
}

void Zarvento::disableNoInternetDialog() {
    // The scale returns to a fixed 1; the one in force before the dialog is not remembered.
    setTimeScale(1);
    NoInternetDialog->setActive(false);
}

void Zarvento::_ShowAndroidToastMessage(const std::string& message) {
    service<Device>().toast(message);
}

} // namespace plombix
