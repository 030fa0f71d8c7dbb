/*
 * Declares the scene object that links the component to the attribution service, reached from
 * elsewhere through attribution(). Calls run both ways: the game's side starts it and reports
 * through it, while the service answers through the conversion overrides and the status and token
 * handlers.
 */
#pragma once

#include "engine/Engine.h"
#include "monetisation/zarvento/modules/AnalyticsWords.h"
#include "services/AttributionService.h"
#include "services/DirectNetwork.h"
#include "services/MediatingNetwork.h"

namespace plombix {

// Starts the attribution service and reports advert revenue to it.
class Zarvento_AppsFlyer : public Script, public ConversionListener {
public:
    // When no scene has one, this gives a bare instance that refuses all work.
    static Zarvento_AppsFlyer& Instance();

    // Both are read when initAppsFlyer starts the service, so they must be filled in before that
    // call.
    std::string AppsFlyerDevKey;
    std::string ItunesID;

    // The argument decides only whether the messaging token is listened for. The service is
    // started either way.
    void initAppsFlyer(bool analyticsAvailable);
    void trackMaxRevenue(const MediatedAdvert& advert, AdFormats format);
    void trackAdmobRevenue(const AdvertPayment& payment, AdFormats format);
    void sendEvent(const std::string& name, const TextPairs& values);

    void onConversionDataSuccess(const std::string& data) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& data) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void AppsFlyerOnRequestResponse(int statusCode);
    void OnTokenReceived(const std::string& token);

private:
    void onCreate() override;
    void onStart() override;

    bool hasStarted() const;
    void trackRevenue(const AttributionService::Revenue& revenue, AdFormats format);

    static inline Ref<Zarvento_AppsFlyer> _Instance;

    bool AppsFlyerInit_Sent = false;
    // Set by onCreate in the instance that is kept, and a condition for starting the service.
    bool ObjAddedToScene = false;
};

inline Zarvento_AppsFlyer& attribution() {
    return Zarvento_AppsFlyer::Instance();
}

} // namespace plombix
