#pragma once

#include "monetisation/zarvento/modules/AnalyticsWords.h"
#include "services/AnalyticsService.h"
#include "services/DirectNetwork.h"
#include "services/MediatingNetwork.h"

namespace plombix {

// The component's layer over the analytics service. Events sent before the service is ready are dropped, and no
// failure of the service reaches the caller.
class FirebaseManager {
public:
    using DefaultsProvider = std::function<void(NamedValues&)>;

    static FirebaseManager& Instance();

    bool logAdRequests = false;
    bool logBannerAdData = false;
    bool canCallStartUpScene = true; // the start-up has not been handed to an app-open manager yet

    // One day's advert revenue, in currency units, that puts a user among the top 10 to 50 percent.
    double LtvDay1Top10 = 0.035131999931763858;
    double LtvDay1Top20 = 0.013849999872036278;
    double LtvDay1Top30 = 0.0071549999993294477;
    double LtvDay1Top40 = 0.0039739999629091471;
    double LtvDay1Top50 = 0.0024639999028295279;

    // FirebaseManager.cpp: the start and the remote configuration.
    void InitializeFirebase();
    void FetchComplete();
    bool isFirebaseOkToUse() const { return _FirebaseOkToUse; }
    void setFirebaseRemoteValuesGameLogicFN(DefaultsProvider provider, Callback callback);
    void callFirebaseCustomDefaults();
    std::int64_t getRemoteLong(const std::string& key, std::int64_t fallback) const;
    bool getRemoteValuebool(const std::string& key, bool fallback) const;
    double getValueDouble(const std::string& key, double fallback) const;
    std::string getValueString(const std::string& key, const std::string& fallback) const;
    void updateSessionNumber();
    bool shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const;
    static void log(const std::string& text);

    // AnalyticsEvents.cpp: the events.
    void logAdmobData(AdStatus status, AdFormats format, Placeholders placement,
                      const std::optional<AdvertPayment>& value = {});
    void logMaxAdData(AdStatus status, AdFormats format, Placeholders placement,
                      const std::optional<MediatedAdvert>& information = {});
    void logImpression(const MediatedAdvert& information);
    void logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason);
    void logPowerUpUsage(PowerUpNames standardName, const std::string& gameName);
    void logEvent(const std::string& name);
    void logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                          const std::string& value);
    void logEventWithIntValueParameter(const std::string& name, const std::string& parameter, int value);
    // Straight to the service, past the gates and the mirror. True when the event went out.
    bool send(const std::string& name, const NamedValues& parameters = {});

private:
    // What differs between the advert events of the two networks.
    struct AdvertDetails {
        static constexpr const char* none = "N.A";

        std::string placement = none;
        std::string source = none;
        std::string platform;
        std::string unit = none;
        std::string currency = none;
        AnalyticsValue value = std::string(none);
    };

    void setDefaults();
    void fetch();
    void activate();
    void startWithoutService(const std::string& status);
    void takeThresholds();
    template <class Value>
    Value remoteValue(Value (AnalyticsService::*read)(const std::string&) const, const std::string& key,
                      Value fallback) const;
    bool sendAdvertEvent(AdStatus status, AdFormats format, const AdvertDetails& details);

    bool _FirebaseOkToUse = false;
    std::optional<NamedValues> defaults;
    std::string AdsJson;
    std::string LTVjson = R"({"ltvjson": {
        "AdLTV_OneDay_Top10Percent": 0.035131999931763858,
        "AdLTV_OneDay_Top20Percent": 0.013849999872036278,
        "AdLTV_OneDay_Top30Percent": 0.0071549999993294477,
        "AdLTV_OneDay_Top40Percent": 0.0039739999629091471,
        "AdLTV_OneDay_Top50Percent": 0.0024639999028295279}})";
    DefaultsProvider customRemoteValuesFuntion;
    Callback setGameLogicRemoteValuesFuntion;

    // The last level reported, which every advert event carries.
    std::int64_t currentLevelNumber = -1;
    std::string currentLevelType = "Default";
};

inline FirebaseManager& analytics() {
    return FirebaseManager::Instance();
}

} // namespace plombix
