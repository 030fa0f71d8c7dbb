#pragma once

#include "monetisation/zarvento/Placeholders.h"

#include <optional>

namespace plombix {

// The settings of one advert format. Each field is the JSON key of the same name; each reader uses a few of them.
struct AdType {
    static constexpr int Mediating = 1;
    static constexpr int Direct = 2;
    static constexpr int SecondMediatedUnit = 3; // interstitials only

    bool Enabled = false;
    int Network = 0;
    bool DoubleAds = false;
    bool Adaptive = false;
    bool Expandable = false;
    int StartFromSession = 0;

    bool ShowOnLaunch = false;
    bool ShowOnResume = false;
    int LaunchOpenAdSessionNumber = 0;
    int ResumeOpenAdSessionNumber = 0;

    bool SDKEnableLogs = true;
    bool SDKDoubleBannerAds = true;
    bool SDKEnableQualityControl = false;
    int SDK_adTimerInter = 30; // seconds
    bool SDKEnableFirebaseLogs = true;
    int SDKmaxWaitToShowOpenAd = 7; // seconds
    int UserReviewLevelNo = 7;
    bool SDKTestMode = false;
    bool SDKEnableNoInternetCheck = false;
    bool SDKEnableInAppReview = false;
    bool LogAdRequests = false;
    bool LogBannerAdData = false;
    bool SDKEnableAdBreak = false;
    int SDKAdBreakTimer = 90; // seconds
    bool byPassCutomRateUsDialog = true;
    bool SDKEnableForceUpdate = true;
    int SDKAdsCounterForTracking = 3;
    bool LogAFExtraEvents = false;

    // Every other value, 0 included, means the mediating network.
    bool usesDirectNetwork() const { return Network == Direct; }
};

// One placement, or one of the four special records.
struct Placeholder {
    std::string Name;
    AdType Inter;
    AdType RV;
    AdType SimpleBanner;
    AdType MedRect;
    AdType OpenAd;
    AdType RVInter;
    AdType Config;
};

// The placement configuration. A record that the text leaves out has its defaults; one given as null is missing.
struct Root {
    using Record = std::optional<Placeholder>;

    std::array<Record, PlaceholderNames.size()> placements;
    Record BannerAds;
    Record OpenAds;
    Record RVInters;
    Record Configs;
};

// One day's advert revenue of the best-earning tenth of the users, the best fifth and so on.
struct LTVData {
    float AdLTV_OneDay_Top10Percent = 0;
    float AdLTV_OneDay_Top20Percent = 0;
    float AdLTV_OneDay_Top30Percent = 0;
    float AdLTV_OneDay_Top40Percent = 0;
    float AdLTV_OneDay_Top50Percent = 0;
};

struct RootObject {
    LTVData ltvjson;
};

} // namespace plombix
