#pragma once

#include "core/Singleton.h"
#include "monetisation/zarvento/ComponentLog.h"
#include "monetisation/zarvento/ZarventoState.h"
#include "monetisation/zarvento/modules/AnalyticsWords.h"
#include "services/AnalyticsService.h"
#include "services/DirectNetwork.h"
#include "services/MediatingNetwork.h"
#include "services/StoreService.h"

namespace plombix {

struct AdType;

// The monetisation component: it runs the start-up, decides which advert may be shown, and is the door to
// analytics and the store. Each group of operations below has a source file of its own.
class Zarvento : public Singleton<Zarvento>, public ZarventoState {
public:
    using Placeholders = plombix::Placeholders;
    enum class Consent { Pending, Settled, Refused };

    static constexpr const char* sdkVersion = "Zarventos_4.3";

    Ref<Object> ByteBrewHelperObj;
    Ref<Object> OpenAdBG;
    Ref<Object> RateUsDialog;
    Ref<Object> NoInternetDialog;
    Ref<Object> RVInterObj;

    // Zarvento.cpp: life, log and connection.
    void log(const std::string& msg);
    void LogException(const std::exception* e, const std::string& msg);
    int getSessionNumber() const { return SDKsessionNumber; }
    void setSDKInitCallback(Callback callback) { SDKInitSuccessCallback = std::move(callback); }
    void initZarvento(DirectPosition directPosition, MediatedPosition mediatedPosition, bool isDefaultBannerAdaptive);
    void initAdsSDKs();
    bool isSDKInitialized() const { return AdsSDKInitialized; }
    bool isInternetAvailable();
    void disableNoInternetDialog();
    void _ShowAndroidToastMessage(const std::string& message);

    // ZarventoStartUp.cpp: from the cold start to the main menu, and the return from the background.
    void startConsenting();
    void OnConsentInfoUpdated(const ServiceError& error);
    void ATTStatusRecieved(int status);
    void StartFirebaseInitializations();
    Consent consent() const { return consentState; }
    void startFirebaseBackupCoroutine();
    void StartOpenAdLogic(const std::string& msg);
    void setMainmenuScene();
    bool isOnStartUpScene() const { return currentActiveSceneName == SplashSceneName; }
    bool getShowMultipleOpenAds();
    void pauseOpenAdsTemporarily();
    void enableOpenAdsWhichWereTemporarilyPaused();
    bool isOpenAdsPaused() const { return pauseOpenAds; }

    // ZarventoAdverts.cpp: showing and hiding. All but the banner quit the app when asked before `initZarvento`.
    void ShowBanner(Placeholders placement, BannerSize size, DirectPosition directPosition,
                    MediatedPosition mediatedPosition);
    void showBigBanner(Placeholders placement, DirectPosition directPosition, MediatedPosition mediatedPosition);
    void showBannerAgain();
    void showBigBannerAgain();
    void hideBanner();
    void hideBigBanner();
    bool canShowDoubleBanners() const { return DoubleBannerAds; }
    bool ShowInterestitial(Placeholders placement, Callback interAdClosed);
    void showRewardedVideoAds(Placeholders placement, Callback completed, Callback failed);
    void showRVInter(Placeholders placement, Callback completed, Callback failed);
    bool isInterestitialAvailable(Placeholders placement);
    bool isRewardedVideoAvailable(Placeholders placement);
    bool isRewardedInterestitialAvailble();
    void enabelRVInterAds();
    bool canShowInterBecauseOfTimeCheck();
    double secondsSinceLastAd() const;
    // A full-screen advert has come or gone just now.
    void noteFullScreenAd(bool showing);

    // ZarventoAnalytics.cpp: events, remote values and the user's advert revenue.
    void logEvent(const std::string& name);
    void logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                          const std::string& value);
    void logEventWithIntValueParameter(const std::string& name, const std::string& parameter, int value);
    void logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason);
    void logPowerUpUsage(PowerUpNames standardName, const std::string& gameName);
    void setFirebaseRemoteFuntionsForGameLogic(std::function<void(NamedValues&)> provider, Callback callback);
    void setByteFuntionsForGameLogic(Callback callback);
    std::int64_t getRemoteLong(const std::string& key, std::int64_t fallback);
    bool getRemoteValuebool(const std::string& key, bool fallback);
    double getValueDouble(const std::string& key, double fallback);
    std::string getValueString(const std::string& key, const std::string& fallback);
    void updateUserLevelLTV(double value, const std::string& format);
    void updateUserLevelLTVOnMainThread();
    void LogTcpaFirebaseAdRevenueEvent(double previous, double current, const std::string& format);

    // ZarventoStore.cpp: rating, the in-app update and the ad break.
    bool ShowRateUsDialog(int currentGameLevel);
    void openReviewDialogByGoogle() { flg_openGoogleReviewDialog = true; }
    void setUserReviewValue(int value);
    int getUserReviewValue() const;
    void startCheckingForAnUpdate();
    void setAdBreakCallBack(Callback callback, bool runOnlyOnce);
    void stopAdBreakLogic();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onFocus(bool focused) override;

    void activateGameAnalytics();
    void setFixedStartValues();
    void onConsentFormDismissed(const ServiceError& error);
    Routine LoadSceneForMainMenu();
    Routine openMenuWithoutServices();
    Routine StartOpenAdLogic_cr(float delayInSeconds);
    Routine pauseOpenAdTemp();

    bool advertsRefused();
    bool requireInitialised();
    const AdType* allowedBanner();
    const AdType* allowedRectangle();

    void CheckForUpdate();
    void StartFlexibleUpdate(const StoreService::UpdateInfo& appUpdateInfoResult);
    void CompleteFlexibleUpdate();
    void startAdBreakWait(bool runOnlyOnce);
    Routine AdBreakCoroutine(bool runOnlyOnce);

    Consent consentState = Consent::Pending;
    bool runOnce = false;
    bool logOnce = true;
    bool logNoInternetOnceOnly = true;
    bool pauseOpenAds = false;
    Callback SDKInitSuccessCallback;
    bool SceneSwitchasyncOperation = false; // the main menu has been loaded and held

    // Work that a service's callback leaves for the next frame.
    bool StartFirebaseInitialization = false;
    bool flg_openGoogleReviewDialog = false;
    bool logLTV = false;

    Callback byteBrewHelperRemoteFuntion;
    bool callByteBrewRemoteOnce = false;

    // Advert revenue since the install, in currency units.
    double userLevelLTV = 0;
    double previousOnedayAdRevenueCache = 0;
    double AdRevenueByFormat = 0; // not yet added
    std::string AdFormat;

    Callback adBreakCallBack;
    std::string adBreakCoroutine; // the name of the wait that was started last
    int adBreakWaits = 0;
};

// For the component's own parts, which never exist without it.
inline Zarvento& zarvento() {
    return *Zarvento::Instance();
}

} // namespace plombix
