/*
 * Starts the two advert networks at launch and runs app-open adverts on the mediating one. The
 * base class takes over first and calls one of the two start methods here. Once a network reports
 * that it has started, a later frame calls the matching first-load method. Events of the advert
 * itself go to the base class's note methods, with analytics, attribution and the launch mark
 * added here.
 */
#include "monetisation/zarvento/modules/MaxOpenAds.h"

#include "monetisation/zarvento/InterestitialsManager.h"
#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

namespace plombix {

void MaxOpenAds::onStart() {
    mediatingNetwork().listen(AdvertKind::AppOpen,
                              {.loaded = handler(&MaxOpenAds::onLoaded),
                               .failedToLoad = handler(&MaxOpenAds::onLoadFailed),
                               .displayed = [this](const auto&) { noteDisplayed(); },
                               .failedToDisplay = [this](const auto&, const auto& error) { noteDisplayFailed(error); },
                               .clicked = handler(&MaxOpenAds::onClicked),
                               .paid = handler(&MaxOpenAds::onPaid),
                               .hidden = [this](const auto&) { noteDismissed(); }});
}

void MaxOpenAds::InternalOpeanAdOnStartup() {
    // The direct network waits here until the mediating one has started and the launch load is
    // decided. Without a launch advert it is started right after the start call instead.
    startMediatingNetwork(mediatingOptionsWithConsent(), [this] {
        // The |= keeps a mark that is already set, and decideLaunchLoad runs either way.
        flg_loadOpenAdonStartUpForInterLoading |= decideLaunchLoad();
        startDirectNetworkIfUsed();
    });
}

void MaxOpenAds::startWithoutLaunchAdvert() {
    startMediatingNetwork(mediatingOptionsWithConsent());
    startDirectNetworkIfUsed();
}

void MaxOpenAds::startDirectNetworkIfUsed() {
    const PlaceholderReader& reader = configuration();
    if (reader.areBannerAdmob || reader.areInterAdmob || reader.areRewardedAdmob ||
        reader.rewardedInterstitialSettings().usesDirectNetwork())
        startDirectNetwork();
    else
        log("No format uses the direct network, so it is not started.");
}

void MaxOpenAds::makeFirstDirectLoads() {
    InterestitialsManager::Instance()->loadAdmobInterAd();
    loadRewardedInterstitialIfUsed();
    loadDirectVideoIfUsed();
}

void MaxOpenAds::makeFirstMediatedLoads() {
    if (configuration().areInterMax) {
        analytics().logMaxAdData(AdStatus::AdRequest, AdFormats::Interestitial, zarvento().Placeholder_RV);
        InterestitialsManager::Instance()->loadMaxAd();
    }
    loadMediatedVideoIfUsed();
}

bool MaxOpenAds::hasAdvert() const {
    return mediatingNetwork().isReady(AdvertKind::AppOpen, zarvento().ApplovinOpenAdID);
}

void MaxOpenAds::requestAdvert() {
    loadMediated(AdvertKind::AppOpen, zarvento().ApplovinOpenAdID);
}

void MaxOpenAds::showOpenAdInternal() {
    analytics().logMaxAdData(AdStatus::AdRequest, AdFormats::OpenAd, zarvento().Placeholder_OpenAd);
    // Tested again because the show delay has passed since showOpenAds checked.
    if (!hasAdvert()) {
        log("Cannot Show OpenAd, Either its Null of Its Not Loaded.");
        return;
    }
    // The backdrop goes up before the advert. Closing or a display failure raises OpenAdDismissed,
    // which takes it down.
    zarvento().OpenAdBG->setActive(true);
    mediatingNetwork().show(AdvertKind::AppOpen, zarvento().ApplovinOpenAdID);
}

void MaxOpenAds::onLoaded(const MediatedAdvert&) {
    noteLoaded();
    // Passes the launch mark from the load to the loaded advert and clears it, so that a later
    // reload is not taken for the launch advert.
    flg_temp |= std::exchange(flg_loadOpenAdonStartUpForInterLoading, false);
}

void MaxOpenAds::onLoadFailed(const std::string&, const std::string& error) {
    noteLoadFailed(error);
    // A failed launch load must not hold back interstitials; a later load that fails leaves the
    // gap alone.
    if (std::exchange(flg_loadOpenAdonStartUpForInterLoading, false)) {
        waiveInterstitialGap();
        log("Setting LAST at onOpenAdFailed");
    }
}

void MaxOpenAds::onPaid(const MediatedAdvert& advert) {
    analytics().logImpression(advert);
    attribution().trackMaxRevenue(advert, AdFormats::OpenAd);
    analytics().logMaxAdData(AdStatus::AdPaid, AdFormats::OpenAd, zarvento().Placeholder_OpenAd, advert);
}

void MaxOpenAds::onClicked(const MediatedAdvert& advert) {
    analytics().logMaxAdData(AdStatus::AdClick, AdFormats::OpenAd, zarvento().Placeholder_OpenAd, advert);
}

} // namespace plombix
