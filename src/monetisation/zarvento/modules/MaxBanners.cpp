/*
 * Shows and hides the mediating network's banner and medium rectangle, and reports their requests,
 * clicks and revenue. onStart connects the network's callbacks; the show methods create a view,
 * and the hide methods destroy it instead of keeping it for later. The flags on the component,
 * shared with the base class, tell a load that arrives late whether its banner is still wanted.
 */
#include "monetisation/zarvento/modules/MaxBanners.h"

#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

namespace plombix {

namespace {

using enum AdStatus;

constexpr std::uint32_t OpaqueBlack = 0x000000ff;

void reportRevenue(const MediatedAdvert& advert, AdFormats format, Placeholders placement) {
    // The analytics events wait until that service is ready, while attribution is told of the
    // payment in either case.
    if (analytics().isFirebaseOkToUse()) {
        analytics().logImpression(advert);
        analytics().logMaxAdData(AdPaid, format, placement, advert);
    }
    attribution().trackMaxRevenue(advert, format);
}

} // namespace

// The loaded, failed, clicked and paid handlers are registered apart for each kind, so each one
// knows its own flags, placement and format.
void MaxBanners::onStart() {
    mediatingNetwork().listen(AdvertKind::Banner, {.loaded = handler(&MaxBanners::SimpleHandleOnAdLoaded),
                                                   .failedToLoad = handler(&MaxBanners::SimpleHandleOnAdFailedToLoad),
                                                   .clicked = handler(&MaxBanners::onBannerClicked),
                                                   .paid = handler(&MaxBanners::OnAdRevenuePaidEventBanner)});
    mediatingNetwork().listen(AdvertKind::Rectangle, {.loaded = handler(&MaxBanners::BigHandleOnAdLoaded),
                                                      .failedToLoad = handler(&MaxBanners::BigHandleOnAdFailedToLoad),
                                                      .clicked = handler(&MaxBanners::onBigBannerClicked),
                                                      .paid = handler(&MaxBanners::OnAdRevenuePaidEventBigBanner)});
}

void MaxBanners::ShowBanner(MediatedPosition position, bool adaptive) {
    // Withdraws an earlier hide. If the flag stayed set, the load that follows would remove the
    // banner just asked for.
    zarvento().bannerHideCallSent = false;
    CurrentSimpleBannerPosition = position;
    if (!zarvento().AdsSDKInitialized) {
        // Records that a banner was wanted. The position was stored above, so both are known even
        // though nothing is shown yet.
        zarvento().bannerCalledBeforeInit = true;
        log(" Calling Show Banner SDK is not Initialized. Make sure you have called init funtion.");
        return;
    }
    const std::string& unit = zarvento().ApplovinBannerUnitID;
    log(adaptive ? "Showing Adaptive Banner" : "Showing Banner: Size Banner");
    // The view is created first, then set up through its unit id, and shown last. An adaptive
    // banner gets the extra parameter, a plain one the background colour.
    mediatingNetwork().createView(AdvertKind::Banner, unit, position);
    if (adaptive)
        mediatingNetwork().setViewParameter(unit, "adaptive_banner", "true");
    else
        mediatingNetwork().setViewBackground(unit, OpaqueBlack);
    mediatingNetwork().showView(AdvertKind::Banner, unit);
    analytics().logMaxAdData(AdRequest, AdFormats::Banner, zarvento().Placeholder_Banner);
}

void MaxBanners::showBigBanner(MediatedPosition position) {
    zarvento().bigBannerHideCallSent = false;
    CurrentBigBannerPosition = position;
    // An early call for the rectangle leaves its position stored and a line in the log, but sets
    // no flag like the one ShowBanner sets.
    if (!zarvento().AdsSDKInitialized) {
        log("SDK is not Initialized. Make sure you have called init function.");
        return;
    }
    analytics().logMaxAdData(AdRequest, AdFormats::MedRect, zarvento().Placeholder_BigBanner);
    mediatingNetwork().createView(AdvertKind::Rectangle, zarvento().ApplovinBigBannerUnitID, position);
    mediatingNetwork().showView(AdvertKind::Rectangle, zarvento().ApplovinBigBannerUnitID);
}

void MaxBanners::hideBanner() {
    // Noted before the view is destroyed, so the flags already say hidden if the network fails in
    // the next step. When noteBannerLoaded calls this for a late load, the flag is set once more
    // and then cleared there.
    noteBannerHidden();
    attempt("Exception while Hiding Max Banner: ",
            [] { mediatingNetwork().destroyView(AdvertKind::Banner, zarvento().ApplovinBannerUnitID); });
}

void MaxBanners::hideBigBanner() {
    noteBigBannerHidden();
    attempt("Exception while Hiding Max Banner: ",
            [] { mediatingNetwork().destroyView(AdvertKind::Rectangle, zarvento().ApplovinBigBannerUnitID); });
}

void MaxBanners::SimpleHandleOnAdFailedToLoad(const std::string&, const std::string& error) {
    log("BannerHandleFailedToReceiveAd event received with message: " + error);
    // A failed load changes only the shown state. A pending hide stays recorded and applies to the
    // next load unless ShowBanner clears it first.
    zarvento().bannerBeingShown = false;
}

void MaxBanners::OnAdRevenuePaidEventBanner(const MediatedAdvert& advert) {
    reportRevenue(advert, AdFormats::Banner, zarvento().Placeholder_Banner);
}

void MaxBanners::onBannerClicked(const MediatedAdvert& advert) {
    // The app-open adverts are dealt with before the click is reported, so that this does not
    // depend on the analytics call.
    noteClick();
    analytics().logMaxAdData(AdClick, AdFormats::Banner, zarvento().Placeholder_Banner, advert);
}

void MaxBanners::BigHandleOnAdFailedToLoad(const std::string&, const std::string& error) {
    log("BigBannerHandleFailedToReceiveAd event received with message: " + error);
    zarvento().BigbannerBeingShown = false;
}

void MaxBanners::OnAdRevenuePaidEventBigBanner(const MediatedAdvert& advert) {
    // Goes out under the rectangle's own format and placement, which keeps its revenue apart from
    // the banner's.
    reportRevenue(advert, AdFormats::MedRect, zarvento().Placeholder_BigBanner);
}

void MaxBanners::onBigBannerClicked(const MediatedAdvert& advert) {
    noteClick();
    analytics().logMaxAdData(AdClick, AdFormats::MedRect, zarvento().Placeholder_BigBanner, advert);
}

} // namespace plombix
