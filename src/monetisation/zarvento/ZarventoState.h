#pragma once

#include "monetisation/zarvento/Placeholders.h"

namespace plombix {

// Declares a field with the `get` and `set` operations that games built on the component know it by.
#define ZARVENTO_PROPERTY(Type, name, initial)                                                                         \
    Type name = initial;                                                                                               \
    Type get##name() const {                                                                                           \
        return name;                                                                                                   \
    }                                                                                                                  \
    void set##name(Type value) {                                                                                       \
        name = value;                                                                                                  \
    }

// The component's settings, and the state that it shares with its advert managers.
struct ZarventoState {
    // Set by the scene.
    std::string SplashSceneName;
    std::string MainMenuSceneName;
    bool EnableByteBrew = false;
    bool EnableBannerOnInit = false;
    bool isChildDirected = false;

    // The direct network's units.
    std::string AdmobOpenAdID;
    std::string AdmobBannerID;
    std::string AdmobBigBannerID;
    std::string AdmobInterID;
    std::string AdmobRVideoID;
    std::string AdmobRVInterID;

    // The mediating network's key and units.
    std::string ApplovinSDKKey;
    std::string ApplovinOpenAdID;
    std::string ApplovinBannerUnitID;
    std::string ApplovinBigBannerUnitID;
    std::string ApplovoinInterestitialUnitID;
    std::string ApplovoinInterestitialUnitIDWithoutAdmob;
    std::string ApplovoinRewardedVideoUnitID;

    // Copied from the placement configuration.
    ZARVENTO_PROPERTY(bool, EnableLogs, true)
    ZARVENTO_PROPERTY(bool, DoubleBannerAds, true)
    ZARVENTO_PROPERTY(bool, EnableNoInternetCheck, false)
    ZARVENTO_PROPERTY(bool, EnableQualityControl, false)
    ZARVENTO_PROPERTY(int, adTimerInter, 0) // seconds from a full-screen advert to the next interstitial
    ZARVENTO_PROPERTY(bool, enableFirebaseLogs, true)
    ZARVENTO_PROPERTY(int, UserReviewLevelNo, 3)
    ZARVENTO_PROPERTY(float, maxWaitToShowOpenAd, 10) // seconds
    ZARVENTO_PROPERTY(bool, isTestModeEnabled, false)
    ZARVENTO_PROPERTY(bool, EnableForceUpdate, true)
    ZARVENTO_PROPERTY(bool, EnableAdBreak, false)
    ZARVENTO_PROPERTY(int, AdBreakTimer, 60) // seconds
    ZARVENTO_PROPERTY(bool, byPassCutomRateUsDialog, false)
    ZARVENTO_PROPERTY(bool, LogAFExtraEvents, false)

    // The placement of the latest request of each format, which its events carry.
    ZARVENTO_PROPERTY(Placeholders, Placeholder_Banner, Placeholders::Default)
    ZARVENTO_PROPERTY(Placeholders, Placeholder_BigBanner, Placeholders::Default)
    ZARVENTO_PROPERTY(Placeholders, Placeholder_RVInter, Placeholders::Default)
    ZARVENTO_PROPERTY(Placeholders, Placeholder_Inter, Placeholders::Default)
    ZARVENTO_PROPERTY(Placeholders, Placeholder_RV, Placeholders::Default)
    ZARVENTO_PROPERTY(Placeholders, Placeholder_OpenAd, Placeholders::Default)

    // This run. Times are those of `Device::utcTime`.
    ZARVENTO_PROPERTY(int, SDKsessionNumber, 0)
    ZARVENTO_PROPERTY(double, SDKStartTime, 0)
    ZARVENTO_PROPERTY(std::string, currentActiveSceneName, "")
    ZARVENTO_PROPERTY(bool, AdsSDKInitialized, false)
    ZARVENTO_PROPERTY(bool, SDKInitCallSent, false)
    ZARVENTO_PROPERTY(bool, LoadAdsCallNotSentAlready, false)
    ZARVENTO_PROPERTY(bool, AdShowingAtTheMoment, false)
    ZARVENTO_PROPERTY(double, lastAdShownTime, 0)

    // The banner and the medium rectangle, which the component calls the big banner.
    ZARVENTO_PROPERTY(bool, isBannerClicked, false)
    ZARVENTO_PROPERTY(bool, bannerCalledBeforeInit, false)
    ZARVENTO_PROPERTY(bool, bannerHideCallSent, false)
    ZARVENTO_PROPERTY(bool, bigBannerHideCallSent, false)
    ZARVENTO_PROPERTY(bool, bannerBeingShown, false)
    ZARVENTO_PROPERTY(bool, BigbannerBeingShown, false)
    // Hidden for an app-open advert, and due back after it.
    ZARVENTO_PROPERTY(bool, OpenAdCheck_BannerBeingShown, false)
    ZARVENTO_PROPERTY(bool, OpenAdCheck_BigBannerBeingShown, false)
};

#undef ZARVENTO_PROPERTY

} // namespace plombix
