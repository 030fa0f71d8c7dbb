#pragma once

#include "engine/Engine.h"
#include "monetisation/zarvento/modules/AnalyticsWords.h"
#include "services/DirectNetwork.h"
#include "services/MediatingNetwork.h"

namespace plombix {

// Mirrors the component's events to the game-analytics service, and counts the adverts seen in each level.
class ByteBrewHelper : public Script {
public:
    static Ref<ByteBrewHelper> Instance() { return instance; }
    static void log(const std::string& text);

    void setRemoteConfigOnSuccess(Callback callback);
    void fetchByteBrewRemoteConfig();
    // Asks the service to start when it has not yet.
    bool isByteBrewInitialized();
    void AdWatched(AdFormats format);
    void ResetAds();
    double TimeTakenInSeconds() const;

    void logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason);
    void logMaxAdData(AdStatus status, AdFormats format, const std::string& placement, const MediatedAdvert& advert);
    void logAdmobData(AdStatus status, AdFormats format, const std::string& placement, const AdvertPayment& payment);
    void logPowerUpUsage(PowerUpNames standardName, const std::string& gameName);
    void logEvent(const std::string& name);
    void logCustomEvent(const std::string& name, const std::string& parameter, const std::string& value);

private:
    void onCreate() override;
    void onStart() override;

    Routine startOnceConsented();
    bool canSend();
    void trackPaidAdvert(AdFormats format, const std::string& placement);

    static inline Ref<ByteBrewHelper> instance;

    // Since the last level start.
    int totalInterestitialAds = 0;
    int totalRewardedVideoAds = 0;
    double LevelStartTime = 0; // on the device's local clock

    int currentLevelNumber = -1;
    std::string currentLevelType = "Default";
    Callback customRemoteValuesMethod;
};

} // namespace plombix
