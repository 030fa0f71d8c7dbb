/*
 * Loads rewarded videos on the networks in use, shows one for the current placement and pays its
 * reward at most once. A show call stores the completion callback, a reward event marks the video
 * as completed, and payReward needs both. The mediating network's video is settled when it is
 * hidden, the direct network's in the frame after it closes. Both closings request the next video
 * and lift the pause on app-open adverts that the show call set.
 */
#include "monetisation/zarvento/modules/RVManager.h"

#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

namespace plombix {

namespace {

using enum AdStatus;

constexpr AdvertKind Kind = AdvertKind::Rewarded;
constexpr AdFormats Format = AdFormats::RewardedVideo;

const std::string& mediatedUnit() {
    // Read from the component at each call, so a unit set or changed after program start is picked
    // up.
    return zarvento().ApplovoinRewardedVideoUnitID;
}

Placeholders currentPlacement() {
    return zarvento().Placeholder_RV;
}

// Null means that the placement is missing or has videos switched off, and the log tells which.
// Otherwise the pointer leads into the configuration's own record, so it is for use within the
// call and not for keeping.
const AdType* enabledSettings(Placeholders placement) {
    const Placeholder* record = configuration().getPlceHolderObj(placement);
    if (!record) {
        componentLog("RV Json Object is Null. Check JSON");
        return nullptr;
    }
    if (!record->RV.Enabled) {
        componentLog("RV are Disabled from Json for Placeholder: " + nameOf(placement));
        return nullptr;
    }
    return &record->RV;
}

} // namespace

RVManager::RVManager() {
    // The retry after a failed load calls the method by this name, so the two strings must match.
    answers("loadRewardedVideoAds", &RVManager::loadRewardedVideoAds);
}

void RVManager::onStart() {
    mediatingNetwork().listen(Kind, {.loaded = handler(&RVManager::OnRewardedAdLoadedEvent),
                                     .failedToLoad = handler(&RVManager::OnRewardedAdLoadFailedEvent),
                                     .displayed = handler(&RVManager::OnRewardedAdDisplayedEvent),
                                     .failedToDisplay = handler(&RVManager::OnRewardedAdFailedToDisplayEvent),
                                     .clicked = handler(&RVManager::onAdClickedEvent),
                                     .paid = handler(&RVManager::OnAdRevenuePaidEvent),
                                     .rewarded = handler(&RVManager::OnRewardedAdReceivedRewardEvent),
                                     .hidden = handler(&RVManager::OnRewardedAdHiddenEvent)});
}

void RVManager::onFrame() {
    // The && keeps payReward from running unless a direct video has closed. A reward reported
    // after the closing but before this frame still counts.
    if (std::exchange(rewardedVideoAdClosed, false) && !payReward())
        log("Rewarded Video Ad is not completed or callback is Null.");
}

bool RVManager::showRewardedVideoAds(Callback completed, const Callback& failed) {
    // This exit and the one for missing or disabled settings return false without running either
    // callback.
    if (!zarvento().AdsSDKInitialized) {
        log("SDK is not Initialized. Make sure you have called init function.");
        return false;
    }
    const AdType* settings = enabledSettings(currentPlacement());
    if (!settings)
        return false;
    const bool direct = settings->usesDirectNetwork();
    if (!isReady(*settings)) {
        // The caller hears of the failure first; then the miss is logged for the network concerned
        // and a new load begins, so that a later attempt may succeed.
        notify(failed);
        direct ? analytics().logAdmobData(AdFailedToShow, Format, currentPlacement())
               : analytics().logMaxAdData(AdFailedToShow, Format, currentPlacement());
        loadRewardedVideoAds();
        return false;
    }
    // Must be matched by a closing or a display failure on either network, since those handlers
    // lift the pause.
    zarvento().pauseOpenAdsTemporarily();
    // Stored before the show call, so it is in place when reward and closing events arrive. It
    // replaces a callback left over from a video that was never completed.
    rewardedVideoAdCallbackAction = std::move(completed);
    rewardedVideoAdisCompleted = false; // an unclaimed reward of an earlier video must not pay for this one
    // The reward only sets a mark here; payment waits until the video has closed.
    if (direct)
        rewardedVideoAd->show([this] { rewardedVideoAdisCompleted = true; });
    else
        mediatingNetwork().show(Kind, mediatedUnit());
    return true;
}

bool RVManager::isRewardedVideoAdAvailable(Placeholders placement) {
    const AdType* settings = enabledSettings(placement);
    if (!settings)
        return false;
    if (isReady(*settings))
        return true;
    // Asking also has an effect: each call that finds no video ready requests a load, so callers
    // should not poll this every frame.
    loadRewardedVideoAds();
    if (settings->usesDirectNetwork())
        log("Admob RewardedAd is Null");
    return false;
}

bool RVManager::isReady(const AdType& settings) const {
    if (settings.usesDirectNetwork())
        return rewardedVideoAd && rewardedVideoAd->canShow();
    return mediatingNetwork().isReady(Kind, mediatedUnit());
}

bool RVManager::payReward() {
    if (!rewardedVideoAdCallbackAction || !rewardedVideoAdisCompleted)
        return false;
    // Mark and callback are both cleared before the callback runs. It may therefore show another
    // video at once, and the callback stored by that call is not wiped out on return. It also
    // rules out a second payment.
    rewardedVideoAdisCompleted = false;
    std::exchange(rewardedVideoAdCallbackAction, {})();
    return true;
}

void RVManager::loadRewardedVideoAds() {
    // Goes by the networks in use, not by the current placement, so with both in use one call
    // loads a video on each.
    if (configuration().areRewardedAdmob) {
        analytics().logAdmobData(AdRequest, Format, currentPlacement());
        loadAdmobRewardedAds();
    }
    if (configuration().areRewardedMax) {
        analytics().logMaxAdData(AdRequest, Format, currentPlacement());
        loadMediated(Kind, mediatedUnit());
    }
}

void RVManager::loadAdmobRewardedAds() {
    // The old advert is given up before the request, so no direct video is ready until
    // onDirectLoaded stores the new one.
    discard(rewardedVideoAd);
    loadDirect(Kind, zarvento().AdmobRVideoID, handler(&RVManager::onDirectLoaded));
}

void RVManager::OnRewardedAdLoadedEvent(const MediatedAdvert&) {
    log("HandleRewardedVideoAdLoaded event received");
}

void RVManager::OnRewardedAdLoadFailedEvent(const std::string&, const std::string&) {
    log("HandleRewardedAdFailedToLoad event received");
    // Only the mediating network's failures schedule a retry, after a delay taken from backOff.
    callLater("loadRewardedVideoAds", backOff.nextDelay());
}

void RVManager::OnRewardedAdHiddenEvent(const MediatedAdvert&) {
    log("HandleRewardedVideoAdClosed event received");
    zarvento().noteFullScreenAd(false);
    loadRewardedVideoAds();
    // Pays straight away, without the frame's delay used for the direct network. The callback runs
    // while app-open adverts are still paused.
    payReward();
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
}

void RVManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const std::string&) {
    // No closing handler runs the reward for a video that was not displayed, so the pause is
    // lifted here.
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
    log("OnRewardedAdFailedToDisplayEvent");
}

void RVManager::OnAdRevenuePaidEvent(const MediatedAdvert& advert) {
    analytics().logImpression(advert);
    zarvento().noteFullScreenAd(true);
    attribution().trackMaxRevenue(advert, Format);
    analytics().logMaxAdData(AdPaid, Format, currentPlacement(), advert);
}

void RVManager::onAdClickedEvent(const MediatedAdvert& advert) {
    analytics().logMaxAdData(AdClick, Format, currentPlacement(), advert);
}

void RVManager::onDirectLoaded(std::shared_ptr<DirectAdvert> advert, const std::string& error) {
    log("Loading RewardedVideoAd");
    if (!advert) {
        log("HandleRewardedAdFailedToLoad event received with message: " + error);
        // No retry is scheduled: the next direct load comes from another call, such as a show or
        // an availability check that finds nothing ready.
        return;
    }
    log("HandleRewardedVideoAdLoaded event received");
    rewardedVideoAd = std::move(advert);
    // Each direct load brings a new object, so the listeners are attached every time; those of the
    // mediating network are set once in onStart.
    rewardedVideoAd->listen({.opened = logging("HandleRewardedAdOpening event received for RV"),
                             .closed = handler(&RVManager::onDirectClosed),
                             .impression = logging("HandleRewardedVideoAdImpressionRecorded event received"),
                             .clicked = handler(&RVManager::onDirectClicked),
                             .failedToShow = handler(&RVManager::onDirectFailedToShow),
                             .paid = handler(&RVManager::onDirectPaid)});
}

void RVManager::onDirectClosed() {
    log("HandleRewardedVideoAdClosed event received");
    zarvento().noteFullScreenAd(false);
    // Replaces the advert that has just closed. Its reward is not lost, because the mark and the
    // callback belong to this manager and not to the advert.
    loadRewardedVideoAds();
    // Leaves the payment to onFrame, which also logs when there is nothing to pay.
    rewardedVideoAdClosed = true;
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
}

void RVManager::onDirectClicked() {
    log("HandleRewardedVideoAdClicked event received");
    analytics().logAdmobData(AdClick, Format, currentPlacement());
}

void RVManager::onDirectFailedToShow(const std::string& error) {
    log("HandleRewardedAdFailedToShow event received with message: " + error);
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
}

void RVManager::onDirectPaid(const AdvertPayment& payment) {
    log("Admob Ad Paid.");
    zarvento().noteFullScreenAd(true);
    analytics().logAdmobData(AdPaid, Format, currentPlacement(), payment);
    attribution().trackAdmobRevenue(payment, Format);
}

} // namespace plombix
