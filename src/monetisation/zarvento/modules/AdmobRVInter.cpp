/*
 * Loads and shows rewarded interstitials one at a time, and tells the game whether the reward was
 * earned. The network's handlers do not call the game: they raise flags, which onFrame turns into
 * the completed or failed callback and then into the next load. One more flag blocks a second load
 * from the first request until the advert opens, closes or fails.
 */
#include "monetisation/zarvento/modules/AdmobRVInter.h"

#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

namespace plombix {

namespace {

constexpr AdFormats Format = AdFormats::RewardedInterestitial;

void logAdvertEvent(AdStatus status, const std::optional<AdvertPayment>& payment = {}) {
    analytics().logAdmobData(status, Format, zarvento().Placeholder_RVInter, payment);
}

} // namespace

AdmobRVInter::AdmobRVInter() {
    // Ties the name to the method, so that callLater in invokeLoadAd can reach it. The two strings
    // must stay the same.
    answers("loadAdmobRVInter", &AdmobRVInter::loadAdmobRVInter);
}

// The callbacks run as copies, because one may ask for the next advert and so replace itself.
void AdmobRVInter::onFrame() {
    // The flag is lowered before the callback runs, so if the callback raises it again, that
    // request is kept.
    if (std::exchange(adCompleted, false))
        notify(Callback(rvCompletedCallBack));
    if (std::exchange(adFailed, false))
        notify(Callback(rvFailedCallBack));
    // Checked last, so a failed show made inside either callback has its reload arranged in this
    // same frame.
    if (std::exchange(invokeLoadCall, false))
        invokeLoadAd();
}

void AdmobRVInter::loadAdmobRVInter() {
    // Sets the flag and tests its old value in one step. It stays set while a loaded advert waits,
    // so a repeated call neither discards that advert nor logs another request.
    if (std::exchange(CurrentlyTheAdIsBeingLoaded, true))
        return;
    logAdvertEvent(AdStatus::AdRequest);
    discard(_rewardedInterstitialAd);
    loadDirect(AdvertKind::RewardedInterstitial, zarvento().AdmobRVInterID, handler(&AdmobRVInter::onLoaded));
}

void AdmobRVInter::invokeLoadAd() {
    callLater("loadAdmobRVInter", backOff.nextDelay());
}

// A result of false is also followed by the failed callback on a later frame, so a caller that
// acts on both handles the failure twice. True means only that the show was requested.
bool AdmobRVInter::showAdmobRVInter(Placeholders /*placement*/, Callback completed, Callback failed) {
    rvCompletedCallBack = std::move(completed);
    rvFailedCallBack = std::move(failed);
    if (isRewardedIntertitialAvailable()) {
        adRewarded = false;
        // The reward is only noted here; onClosed decides the outcome, so the game hears nothing
        // before the advert is gone.
        _rewardedInterstitialAd->show([this] { adRewarded = true; });
        return true;
    }
    log("Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load Again.");
    adFailed = invokeLoadCall = true;
    logAdvertEvent(AdStatus::AdFailedToShow);
    return false;
}

bool AdmobRVInter::isRewardedIntertitialAvailable() const {
    // Stays false if the check throws, so a broken advert counts as unavailable.
    bool available = false;
    attempt("Exception While Checking RV Inter ",
            [&] { available = _rewardedInterstitialAd && _rewardedInterstitialAd->canShow(); });
    return available;
}

void AdmobRVInter::onLoaded(std::shared_ptr<DirectAdvert> advert, const std::string& error) {
    if (!advert) {
        log("rewarded interstitial ad failed to load an ad with error : " + error);
        // Without this, the guard in loadAdmobRVInter would refuse every later load.
        CurrentlyTheAdIsBeingLoaded = false;
        return;
    }
    log("Rewarded interstitial ad loaded with response : " + advert->response());
    _rewardedInterstitialAd = std::move(advert);
    _rewardedInterstitialAd->listen({.opened = handler(&AdmobRVInter::onOpened),
                                     .closed = handler(&AdmobRVInter::onClosed),
                                     .impression = logging("Admob Rewarded interstitial ad recorded an impression."),
                                     .clicked = handler(&AdmobRVInter::onClicked),
                                     .failedToShow = handler(&AdmobRVInter::onFailedToOpen),
                                     .paid = handler(&AdmobRVInter::onPaid)});
}

void AdmobRVInter::onOpened() {
    CurrentlyTheAdIsBeingLoaded = false;
    // App-open adverts stay paused until onClosed resumes them.
    zarvento().pauseOpenAdsTemporarily();
}

// The reward note picks the flag and is cleared at once. A player who closes early has adRewarded
// false, so adFailed is raised and the failed callback runs.
void AdmobRVInter::onClosed() {
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
    log("Rewarded interstitial ad full screen content closed.");
    (std::exchange(adRewarded, false) ? adCompleted : adFailed) = true;
    CurrentlyTheAdIsBeingLoaded = false;
    invokeLoadCall = true;
}

void AdmobRVInter::onClicked() {
    log("Rewarded interstitial ad was clicked.");
    logAdvertEvent(AdStatus::AdClick);
}

void AdmobRVInter::onFailedToOpen(const std::string& error) {
    CurrentlyTheAdIsBeingLoaded = false;
    // Takes the same path as a show with no advert ready: the failed callback, then a reload.
    adFailed = invokeLoadCall = true;
    log("Rewarded interstitial ad failed to open full screen content with error : " + error);
}

void AdmobRVInter::onPaid(const AdvertPayment& payment) {
    // Logs millionths of the currency unit: 2500 stands for 0.0025.
    log(toText("Rewarded interstitial ad paid ", payment.micros, " ", payment.currency, "."));
    attribution().trackAdmobRevenue(payment, Format);
    logAdvertEvent(AdStatus::AdPaid, payment);
}

} // namespace plombix
