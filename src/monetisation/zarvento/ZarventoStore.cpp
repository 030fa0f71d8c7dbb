/*
 * Handles the rating dialog, the flexible app update and the repeating ad break. An update runs
 * through check, start and completion, each begun from the callback of the step before it, and
 * app-open adverts stay paused from the start until completion begins. The ad break keeps one
 * callback and waits in a named coroutine, which starts its own successor unless it was asked to
 * run once.
 */
#include "monetisation/zarvento/PreferenceKeys.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/GooglePlayReviewManager.h"

namespace plombix {

namespace {

constexpr const char* UpdateFailed = "Update Failed with Error: ";
constexpr const char* UpdateCheckFailed = "App Update Check Failed with Error: ";
constexpr StoreService::UpdateOptions appUpdateOptions{.allowAssetPackDeletion = false};

StoreService& appUpdateManager() {
    return service<StoreService>();
}

} // namespace

// The level must equal UserReviewLevelNo exactly: with the default of 3, levels 2 and 4 are both
// refused. A result of true means that one of the two dialogs was asked for, not that the player
// rated the game.
bool Zarvento::ShowRateUsDialog(int currentGameLevel) {
    GooglePlayReviewManager& review = *GooglePlayReviewManager::Instance();
    if (!review.EnableInAppReview) {
        log("Review System is Disabled.");
        return false;
    }
    log("Review System is Enabled. Starting Review Logic.");
    // Zero is also what a missing preference reads as, so a new player passes. Nothing in this
    // method stores a review; that takes a call to setUserReviewValue.
    if (getUserReviewValue() != 0) {
        log("Cannot Show Review, Already done by User.");
        return false;
    }
    if (currentGameLevel != UserReviewLevelNo) {
        log(toText("Level Not Matched.Rating Dialog will not be shown.", currentGameLevel, "/", UserReviewLevelNo));
        return false;
    }
    log("Level Matched.Trying to Show Rating Dialog");
    if (byPassCutomRateUsDialog)
        review.ShowRateUsDialog();
    else
        RateUsDialog->setActive(true);
    return true;
}

void Zarvento::setUserReviewValue(int value) {
    preferences().setInt(zarventoKeys::HasReviewed, value);
}

int Zarvento::getUserReviewValue() const {
    return preferences().getInt(zarventoKeys::HasReviewed, 0);
}

void Zarvento::startCheckingForAnUpdate() {
    attempt(UpdateCheckFailed, [this] { CheckForUpdate(); });
}

// Whether there is an update at all is the store's business: it answers the start request either way.
void Zarvento::CheckForUpdate() {
    appUpdateManager().checkForUpdate([this](const ServiceError& error, StoreService::UpdateInfo info) {
        if (error) {
            log(UpdateCheckFailed + *error);
            return;
        }
        log(toText("App Update Check is Successful.Starting Update Logic with Staneless Days: ",
                   info.stalenessDays ? std::to_string(*info.stalenessDays) : "", " and Priroty: ", info.priority));
        // The attempt in startCheckingForAnUpdate covers only the making of the request and may be
        // over when this callback runs, so the start needs its own.
        attempt(UpdateFailed, [&] { StartFlexibleUpdate(info); });
    });
}

void Zarvento::StartFlexibleUpdate(const StoreService::UpdateInfo& appUpdateInfoResult) {
    appUpdateManager().startUpdate(appUpdateInfoResult, appUpdateOptions, [this] {
        log("App Update Finished.");
        attempt(UpdateFailed, [this] { CompleteFlexibleUpdate(); });
    });
    // The pause follows the start request, so a request that throws does not leave app-open
    // adverts paused.
    log("App Update Started.");
    pauseOpenAdsTemporarily();
}

void Zarvento::CompleteFlexibleUpdate() {
    // Resuming comes first, so app-open adverts return even if the completion request fails.
    enableOpenAdsWhichWereTemporarilyPaused();
    appUpdateManager().completeUpdate([this](const ServiceError& error) { log(UpdateFailed + error.value_or("")); });
}

void Zarvento::setAdBreakCallBack(Callback callback, bool runOnlyOnce) {
    if (!EnableAdBreak) {
        log("AdBreak is Disabled..Make sure it is enabled.");
        return;
    }
    // All running waits read this one field, so a new callback also replaces the one that an
    // earlier wait would have run.
    adBreakCallBack = std::move(callback);
    startAdBreakWait(runOnlyOnce);
    log("AdBreak Started");
}

// Each wait has a name of its own, because chains are independent and a stop ends only the latest.
void Zarvento::startAdBreakWait(bool runOnlyOnce) {
    adBreakCoroutine = toText("AdBreakCoroutine ", ++adBreakWaits);
    start(AdBreakCoroutine(runOnlyOnce), adBreakCoroutine);
}

Routine Zarvento::AdBreakCoroutine(bool runOnlyOnce) {
    // The timer setting is read afresh for each wait, so a change applies from the next one.
    co_await seconds(static_cast<float>(AdBreakTimer));
    notify(Callback(adBreakCallBack)); // a copy, since the callback may set another
    if (!runOnlyOnce) {
        startAdBreakWait(false);
        log("AdBreak Timer Restarted.");
    }
}

void Zarvento::stopAdBreakLogic() {
    if (adBreakCoroutine.empty()) {
        log("There is no ad break to stop.");
        return;
    }
    stop(adBreakCoroutine);
    log("The ad break has stopped.");
}

} // namespace plombix
