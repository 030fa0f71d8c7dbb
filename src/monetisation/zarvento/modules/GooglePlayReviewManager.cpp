/*
 * Prepares the store's review dialog ahead of time and launches it on request. loadData fetches a
 * ticket, ShowRateUsDialog spends it, and onReviewEnded reports the outcome as an event.
 * EnableInAppReview must be set before loadData, or no ticket is fetched.
 */
#include "monetisation/zarvento/modules/GooglePlayReviewManager.h"

#include "monetisation/zarvento/Zarvento.h"

namespace plombix {

namespace {

constexpr const char* LoadFailed = "inAppReviewDialog Error While Loading.: ";
constexpr const char* ShowFailed = "inAppReviewDialog Error While Showing..: ";

} // namespace

void GooglePlayReviewManager::log(const std::string& text) {
    componentLog(text);
}

void GooglePlayReviewManager::loadData() {
    if (EnableInAppReview)
        attempt(LoadFailed, [this] { loadAppReviewDialog(); });
}

void GooglePlayReviewManager::loadAppReviewDialog() {
    service<StoreService>().prepareReview([this](const ServiceError& error, StoreService::ReviewTicket ticket) {
        // A failed load leaves the ticket empty, and ShowRateUsDialog then returns false.
        if (error)
            log(LoadFailed + *error);
        else
            _playReviewInfo = ticket;
    });
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
    if (!EnableInAppReview) {
        log("Cannot Show inApp Review its Disabled.");
        return false;
    }
    zarvento().pauseOpenAdsTemporarily();
    if (!_playReviewInfo) {
        log("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or Shown "
            "once.");
        return false;
    }
    attempt(ShowFailed, [this] { showInAppReview(); });
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
    // True means that a launch was attempted, not that the user saw the dialog; the outcome
    // arrives in onReviewEnded.
    return true;
}

void GooglePlayReviewManager::showInAppReview() {
    log("inAppReviewDialog: Tyring to launch Review Dialog.");
    // Empties the member before the launch, so a ticket is used up even if the launch fails. The
    // dereference relies on the caller having checked that a ticket is there.
    service<StoreService>().launchReview(*std::exchange(_playReviewInfo, {}),
                                         [this](const ServiceError& error) { onReviewEnded(error); });
}

void GooglePlayReviewManager::onReviewEnded(const ServiceError& error) {
    if (error) {
        log(ShowFailed + *error);
        zarvento().logEvent("inAppReviewDialogFailed");
        return;
    }
    log("inAppReviewDialog Showing");
    zarvento().pauseOpenAdsTemporarily();
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
    zarvento().logEvent("inAppReviewDialogShown");
}

} // namespace plombix
