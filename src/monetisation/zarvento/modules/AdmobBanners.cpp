/*
 * Shows, replaces and removes the direct network's banner and medium rectangle, and reports what
 * happens to them. A show clears the hide flag, drops the old view, creates and loads a new one,
 * and logs the request. Later the network calls the handlers, which pass loads and clicks to the
 * base class and send clicks and payments to analytics with the placement that the shared state
 * holds at that moment.
 */
#include "monetisation/zarvento/modules/AdmobBanners.h"

#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

namespace plombix {

namespace {

using enum AdStatus;
using enum AdFormats;

// A collapsible banner folds toward the edge that it lies on.
TextPairs collapsibleExtras(DirectPosition position) {
    using enum DirectPosition;
    // A centred banner touches no edge to fold toward, so it gets no extra and loads as an
    // ordinary banner.
    if (position == Center)
        return {};
    // TopLeft gives "top", while BottomLeft, like any position not named here, gives "bottom".
    return {{"collapsible", position == Top || position == TopLeft || position == TopRight ? "top" : "bottom"}};
}

} // namespace

void AdmobBanners::ShowBanner(BannerSize size, DirectPosition position, bool collapsible, bool adaptive) {
    // A new show overrides an earlier hide, so the flag is cleared before the load can report
    // back.
    zarvento().bannerHideCallSent = false;
    CurrentSimpleBannerPosition = position;
    // The adaptive flag wins over the size argument: Standard with adaptive set creates an
    // Adaptive banner.
    CurrentSimpleBannerSize = adaptive ? BannerSize::Adaptive : size;
    log(adaptive ? "Showing Adaptive Banner" : "Showing Custom Size Banner");

    discard(SimplebannerView);
    SimplebannerView = directNetwork().createBanner(zarvento().AdmobBannerID, CurrentSimpleBannerSize, position);
    if (collapsible)
        log("Banners are Collapseable");
    // The handlers go in with the load call, so even an early result finds them in place.
    SimplebannerView->load(collapsible ? collapsibleExtras(position) : TextPairs{},
                           {.loaded = handler(&AdmobBanners::SimpleHandleOnAdLoaded),
                            .failedToLoad = handler(&AdmobBanners::SimpleHandleOnAdFailedToLoad),
                            .opened = handler(&AdmobBanners::SimpleHandleOnAdOpened),
                            .closed = handler(&AdmobBanners::SimpleHandleOnAdClosed),
                            .paid = handler(&AdmobBanners::onBannerAdPaid)});
    // Counts the request itself, whether or not an advert arrives.
    analytics().logAdmobData(AdRequest, Banner, zarvento().Placeholder_Banner);
}

void AdmobBanners::showBigBanner(DirectPosition position) {
    zarvento().bigBannerHideCallSent = false;
    CurrentBigBannerPosition = position;

    discard(BigBannerView);
    // The size is fixed here, so unlike ShowBanner this method offers no adaptive or collapsible
    // form.
    BigBannerView = directNetwork().createBanner(zarvento().AdmobBigBannerID, BannerSize::MediumRectangle, position);
    BigBannerView->load({}, {.loaded = handler(&AdmobBanners::BigHandleOnAdLoaded),
                             .failedToLoad = handler(&AdmobBanners::BigHandleOnAdFailedToLoad),
                             .opened = handler(&AdmobBanners::BigHandleOnAdOpened),
                             .closed = handler(&AdmobBanners::BigHandleOnAdClosed),
                             .paid = handler(&AdmobBanners::onBigBannerAdPaid)});
    analytics().logAdmobData(AdRequest, MedRect, zarvento().Placeholder_BigBanner);
}

void AdmobBanners::hideBanner() {
    // Hiding gives up the view instead of keeping it out of sight, so the banner returns only
    // through a new ShowBanner call and a new load.
    discard(SimplebannerView);
    noteBannerHidden();
}

void AdmobBanners::hideBigBanner() {
    discard(BigBannerView);
    noteBigBannerHidden();
}

void AdmobBanners::SimpleHandleOnAdFailedToLoad(const std::string& error) {
    // A failure is only logged. The view stays held until the next show or hide discards it.
    log("BannerHandleFailedToReceiveAd event received with message: " + error);
}

void AdmobBanners::SimpleHandleOnAdOpened() {
    // The network's opened event is what counts as a click on a banner.
    noteClick();
    analytics().logAdmobData(AdClick, Banner, zarvento().Placeholder_Banner);
}

void AdmobBanners::SimpleHandleOnAdClosed() {
    log("BannerHandleAdClosed event received");
}

void AdmobBanners::onBannerAdPaid(const AdvertPayment& payment) {
    log(toText("onBannerAdPaid ", payment.amount(), " ", payment.currency));
    // Each payment goes both to attribution and to analytics, so a change to one report should be
    // weighed against the other.
    attribution().trackAdmobRevenue(payment, Banner);
    analytics().logAdmobData(AdPaid, Banner, zarvento().Placeholder_Banner, payment);
}

void AdmobBanners::BigHandleOnAdFailedToLoad(const std::string& error) {
    log("BigBannerHandleFailedToReceiveAd event received with message: " + error);
}

void AdmobBanners::BigHandleOnAdOpened() {
    log("BigBannerHandleAdOpened event received");
    noteClick();
    analytics().logAdmobData(AdClick, MedRect, zarvento().Placeholder_BigBanner);
}

void AdmobBanners::onBigBannerAdPaid(const AdvertPayment& payment) {
    attribution().trackAdmobRevenue(payment, MedRect);
    log(toText("onBigBannerAdPaid ", payment.amount(), " ", payment.currency));
    analytics().logAdmobData(AdPaid, MedRect, zarvento().Placeholder_BigBanner, payment);
}

} // namespace plombix
