/*
 * Forwards advert revenue, events and the messaging token to the attribution service and logs what
 * the service answers. onCreate makes the first instance the shared one, and onStart hooks up the
 * listener for response codes. initAppsFlyer has to come before any report, because trackRevenue
 * and sendEvent both ask hasStarted, which reads the flag set at the end of that call. The two
 * public revenue methods only shape their input into one kind of record and leave the sending to
 * trackRevenue.
 */
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

#include "monetisation/zarvento/Zarvento.h"

namespace plombix {

namespace {

// Every call to the service goes through here.
template <class Call> void withService(Call call) {
    attempt("The attribution service failed: ", [&] { call(service<AttributionService>()); });
}

void logToService(const std::string& text) {
    withService([&](AttributionService& attributor) { attributor.log(text); });
}

} // namespace

// The bare instance has not been through onCreate, so its ObjAddedToScene stays false.
// initAppsFlyer then stops at its first check, and reports are dropped for want of a start.
Zarvento_AppsFlyer& Zarvento_AppsFlyer::Instance() {
    static Zarvento_AppsFlyer bare;
    return _Instance ? *_Instance : bare;
}

void Zarvento_AppsFlyer::onCreate() {
    // A second instance, such as one in a scene that is loaded again, removes itself and leaves
    // the first with its started state. It returns before ObjAddedToScene is set, so the spare
    // cannot start the service.
    if (_Instance) {
        object().setActive(false).destroy();
        return;
    }
    _Instance = *this;
    ObjAddedToScene = true;
    // The service gets this object as its listener, along with callbacks that capture it, so it
    // must outlive the scene it came from.
    object().keepAcrossScenes();
}

void Zarvento_AppsFlyer::onStart() {
    withService([this](AttributionService& attributor) {
        attributor.listenForResponses([this](int statusCode) { AppsFlyerOnRequestResponse(statusCode); });
    });
}

void Zarvento_AppsFlyer::initAppsFlyer(bool analyticsAvailable) {
    if (!ObjAddedToScene) {
        componentLog("The attribution object is in no scene.");
        return;
    }
    withService([&](AttributionService& attributor) {
        // The debug and consent settings go in ahead of start, so that they already hold when the
        // service begins its work.
        attributor.setDebug(zarvento().isTestModeEnabled);
        if (zarvento().isChildDirected) {
            attributor.collectConsentFrameworkData(false);
            attributor.setProtectedUserConsent(false, false);
        }
        attributor.start(AppsFlyerDevKey, ItunesID, *this);
        attributor.startRevenueModule(zarvento().isTestModeEnabled);
        if (analyticsAvailable)
            service<AnalyticsService>().listenForMessagingToken([this](const auto& token) { OnTokenReceived(token); });
        // Comes last inside the guarded call: if a step above throws, the flag stays false and
        // later reports are dropped.
        AppsFlyerInit_Sent = true;
    });
}

void Zarvento_AppsFlyer::trackMaxRevenue(const MediatedAdvert& advert, AdFormats format) {
    trackRevenue({.network = advert.network,
                  .mediation = AttributionService::Mediation::Mediating,
                  .amount = advert.revenue,
                  .currency = "USD",
                  .extras = {{"ad_unit", advert.unit}, {"ad_type", advert.format}}},
                 format);
}

void Zarvento_AppsFlyer::trackAdmobRevenue(const AdvertPayment& payment, AdFormats format) {
    trackRevenue({.network = "Admob",
                  .mediation = AttributionService::Mediation::Direct,
                  .amount = payment.amount(),
                  .currency = payment.currency,
                  .extras = {{"ad_type", nameOf(format)}}},
                 format);
}

void Zarvento_AppsFlyer::trackRevenue(const AttributionService::Revenue& revenue, AdFormats format) {
    if (!hasStarted())
        return;
    withService([&](AttributionService& attributor) { attributor.logRevenue(revenue); });
    // The extra event needs both a full-screen format and the setting. A banner's revenue, for
    // example, is reported without it.
    if (isFullScreen(format) && zarvento().LogAFExtraEvents)
        sendEvent("af_ad_view", {{"ad_type", nameOf(format)}});
    componentLog("The revenue was reported to the attribution service.");
}

void Zarvento_AppsFlyer::sendEvent(const std::string& name, const TextPairs& values) {
    if (hasStarted())
        withService([&](AttributionService& attributor) { attributor.sendEvent(name, values); });
}

// Asking has a side effect: each refusal writes a log line, so call this only when there is
// something to report.
bool Zarvento_AppsFlyer::hasStarted() const {
    if (!AppsFlyerInit_Sent)
        componentLog("The attribution service has not been started, so a report is dropped.");
    return AppsFlyerInit_Sent;
}

void Zarvento_AppsFlyer::onConversionDataSuccess(const std::string& data) {
    logToService("onConversionDataSuccess " + data);
}

void Zarvento_AppsFlyer::onConversionDataFail(const std::string& error) {
    logToService("onConversionDataFail " + error);
}

void Zarvento_AppsFlyer::onAppOpenAttribution(const std::string& data) {
    logToService("onAppOpenAttribution " + data);
}

void Zarvento_AppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
    logToService("onAppOpenAttributionFailure " + error);
}

// The status goes to two logs, the component's own and the service's.
void Zarvento_AppsFlyer::AppsFlyerOnRequestResponse(int statusCode) {
    const std::string line = toText("The attribution service answered with status ", statusCode);
    componentLog(line);
    logToService(line);
}

void Zarvento_AppsFlyer::OnTokenReceived(const std::string& token) {
    withService([&](AttributionService& attributor) { attributor.setUninstallToken(token); });
}

} // namespace plombix
