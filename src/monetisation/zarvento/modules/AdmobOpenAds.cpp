/*
 * Starts the advert networks and carries an app-open advert from its load, through its show, to
 * its release. A launch with an advert starts the direct network first and goes on in its
 * callback; a launch without one starts both networks directly. The loaded advert is held in
 * appOpenAd until it closes or fails to show, and its events are passed to the base class,
 * analytics and attribution.
 */
#include "monetisation/zarvento/modules/AdmobOpenAds.h"

#include "monetisation/zarvento/InterestitialsManager.h"
#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

namespace plombix {

namespace {

// One format served by the mediating network is enough to need it started.
bool mediatingNetworkIsUsed() {
    return configuration().areBannerMax || configuration().areInterMax || configuration().areRewardedMax;
}

} // namespace

void AdmobOpenAds::InternalOpeanAdOnStartup() {
    attempt(DirectStartFailed, [this] { directNetwork().start(handler(&AdmobOpenAds::onStartedForLaunch)); });
}

void AdmobOpenAds::onStartedForLaunch() {
    // Set before the launch load is decided, so that the advert's events already arrive on the
    // main loop.
    attempt(DirectStartFailed, [] { directNetwork().raiseEventsOnMainLoop(); });
    // The operator does not short-circuit: the decision is made even if flg_temp is already set,
    // and an earlier true is not erased.
    flg_temp |= decideLaunchLoad();
    AdmobSDKInnit = true;
    if (mediatingNetworkIsUsed()) {
        MediatingNetwork::Options options = mediatingOptions();
        // On this path the option follows the child-directed setting, whereas
        // startWithoutLaunchAdvert takes its options from mediatingOptionsWithConsent.
        options.doNotSell = zarvento().isChildDirected;
        startMediatingNetwork(options);
    }
}

void AdmobOpenAds::startWithoutLaunchAdvert() {
    // The order is the reverse of the launch path: here the mediating network is started before
    // the direct one.
    if (mediatingNetworkIsUsed())
        startMediatingNetwork(mediatingOptionsWithConsent());
    startDirectNetwork();
}

void AdmobOpenAds::makeFirstDirectLoads() {
    if (configuration().areInterAdmob) {
        InterestitialsManager::Instance()->loadAdmobInterAd();
        analytics().logAdmobData(AdStatus::AdRequest, AdFormats::Interestitial, zarvento().Placeholder_RV);
    }
    // The request is logged only if the call reports that a load was made.
    if (loadRewardedInterstitialIfUsed())
        analytics().logAdmobData(AdStatus::AdRequest, AdFormats::RewardedInterestitial, zarvento().Placeholder_RV);
    loadDirectVideoIfUsed();
}

void AdmobOpenAds::makeFirstMediatedLoads() {
    InterestitialsManager::Instance()->loadMaxAd();
    loadMediatedVideoIfUsed();
}

void AdmobOpenAds::requestAdvert() {
    loadDirect(AdvertKind::AppOpen, zarvento().AdmobOpenAdID, handler(&AdmobOpenAds::openAdLoadCallback));
}

void AdmobOpenAds::openAdLoadCallback(std::shared_ptr<DirectAdvert> advert, const std::string& error) {
    // A null advert is how the network reports a failed load; only then is the error text used.
    if (!advert) {
        noteLoadFailed(error);
        return;
    }
    logDebug("App open ad loaded with response: ", advert->response());
    appOpenAd = std::move(advert);
    // The move has emptied the parameter, so the handlers go on the stored advert. They are
    // attached before noteLoaded, so the advert is fully wired by the time it is announced.
    RegisterEventHandlers(*appOpenAd);
    noteLoaded();
}

void AdmobOpenAds::RegisterEventHandlers(DirectAdvert& advert) {
    advert.listen({.opened = [this] { noteDisplayed(); },
                   .closed = handler(&AdmobOpenAds::onClosed),
                   .impression = [] { logDebug("App open ad recorded an impression."); },
                   .clicked = handler(&AdmobOpenAds::onClicked),
                   .failedToShow = handler(&AdmobOpenAds::onFailedToShow),
                   .paid = handler(&AdmobOpenAds::onPaid)});
}

void AdmobOpenAds::showOpenAdInternal() {
    analytics().logAdmobData(AdStatus::AdRequest, AdFormats::OpenAd, zarvento().Placeholder_OpenAd);
    if (!appOpenAd || !appOpenAd->canShow()) {
        log("App open ad is not ready yet.");
        return;
    }
    // Switched on only after the readiness check, because the early return above would otherwise
    // leave the background up with no advert.
    zarvento().OpenAdBG->setActive(true);
    appOpenAd->show({});
}

void AdmobOpenAds::onClosed() {
    noteDismissed();
    endLaunchWait();
    // Makes hasAdvert false, since a shown advert cannot be shown again and the next one must be
    // loaded.
    appOpenAd.reset();
}

// The advert is spent. Kept, it would count as available, and the next resume would hide the banners for nothing.
void AdmobOpenAds::onFailedToShow(const std::string& error) {
    noteDisplayFailed(error);
    appOpenAd.reset();
}

void AdmobOpenAds::onPaid(const AdvertPayment& payment) {
    attribution().trackAdmobRevenue(payment, AdFormats::OpenAd);
    analytics().logAdmobData(AdStatus::AdPaid, AdFormats::OpenAd, zarvento().Placeholder_OpenAd, payment);
}

void AdmobOpenAds::onClicked() {
    logDebug("App open ad was clicked.");
    analytics().logAdmobData(AdStatus::AdClick, AdFormats::OpenAd, zarvento().Placeholder_OpenAd);
}

} // namespace plombix
