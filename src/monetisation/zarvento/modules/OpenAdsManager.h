#pragma once

#include "monetisation/zarvento/AdvertManager.h"

namespace plombix {

// The end of the start-up and the app-open adverts, as far as both networks handle them alike. The manager that the
// component hands over to starts the networks, decides about the launch advert and lets the main menu come up.
// The networks' callbacks only raise flags, which each frame takes in a fixed order.
class OpenAdsManager : public AdvertManager {
public:
    OpenAdsManager();

    bool CallFromFirebase_StartOpenAdFuntionality = false; // the hand-over

    virtual void InternalOpeanAdOnStartup() = 0;
    void LoadOpenAds();
    void showOpenAds();
    virtual void showOpenAdInternal() = 0;
    bool IsOpenAdAvailable() const;
    bool shouldShowOpenAdOnAppStateChanged() const;
    void checkForOpenAdsOnStateChanged(bool focus);
    void delayLoadCall() { flg_LoadOpenAd = true; }
    void startSceneWaitCoroutine();
    void stopSceneWaitCoroutines();

protected:
    static constexpr const char* DirectStartFailed = "Exception While Starting the Direct Network ";

    virtual bool hasAdvert() const = 0;
    virtual void requestAdvert() = 0;
    virtual void startWithoutLaunchAdvert() = 0;
    // The first loads of the other formats, once a network has started.
    virtual void makeFirstDirectLoads() = 0;
    virtual void makeFirstMediatedLoads() = 0;

    static MediatingNetwork::Options mediatingOptions();
    static MediatingNetwork::Options mediatingOptionsWithConsent();
    void startMediatingNetwork(const MediatingNetwork::Options& options, Callback first = {});
    void startDirectNetwork();
    static bool loadRewardedInterstitialIfUsed();
    static void loadDirectVideoIfUsed();
    static void loadMediatedVideoIfUsed();
    // True when the launch advert is to be loaded now.
    bool decideLaunchLoad();

    void endLaunchWait();
    void noteLoaded();
    void noteLoadFailed(const std::string& error);
    void noteDisplayed();
    void noteDismissed();
    void noteDisplayFailed(const std::string& error);
    static void waiveInterstitialGap();

    bool AdmobSDKInnit = false;
    bool flg_temp = false; // the advert on screen is the launch advert

private:
    void onFrame() override;
    void takeOver();
    void reportStartTime();
    static void restoreBanners();
    Routine MaxWaitToSwitchScenes();
    Routine DelayedLoadMenu();
    Routine showOpenAdInternalCoroutine(float delay);

    bool isShowingOpenAd = false;
    bool openAdIsShownOnceOnStart = false;
    double loadTime = 0;

    // Work for the next frame.
    bool MaxSDKInitted = false;
    bool OpenAdDismissed = false;
    bool flg_LoadOpenAd = false;
    bool flg_showOpenAd = false;
    bool flg_stopSceneWaitCoroutines = false;
    bool shouldSetMainMenu = false;
};

} // namespace plombix
