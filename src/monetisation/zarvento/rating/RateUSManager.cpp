/*
 * Runs the five-star dialog, from picking a star to submitting the rating. The lower button's
 * caption doubles as the state: "Not Now" means that no star has been picked since the dialog
 * opened, and "Submit" that mIndex holds a rating. onEnable restores the empty stars and the first
 * caption.
 */
#include "monetisation/zarvento/rating/RateUSManager.h"

#include "monetisation/zarvento/Zarvento.h"

namespace plombix {

namespace {

constexpr const char* Submit = "Submit";
constexpr int LowestGoodRating = 4;

} // namespace

void RateUSManager::onEnable() {
    fillStars(0);
    CloseBtn->onClick = action(*this, &RateUSManager::closePanel);
    NotNowBtn->onClick = action(*this, &RateUSManager::closeButtonPressed);
    NotNowButtonTxt->text = "Not Now";
}

void RateUSManager::onDisable() {
    NotNowBtn->onClick = {};
}

// Lights the first stars from the left: a count of 3 turns on elements 0 to 2, and 0 turns all of
// them off.
void RateUSManager::fillStars(int count) {
    for (int i = 0; i < std::ssize(filledStars); ++i)
        filledStars[i]->setActive(i < count);
}

void RateUSManager::onRateClicked(int index) {
    mIndex = index;
    fillStars(index);
    NotNowButtonTxt->text = Submit;
}

void RateUSManager::closePanel() {
    object().setActive(false);
    parentObj->setActive(false);
}

void RateUSManager::closeButtonPressed() {
    closePanel();
    // The caption can still be read after closing, since onDisable leaves it alone.
    if (NotNowButtonTxt->text != Submit)
        return;
    zarvento().logEvent("UserRatedInGame");
    zarvento().setUserReviewValue(1);
    if (mIndex < LowestGoodRating) {
        zarvento().logEvent("BadRatingGiven");
    } else {
        zarvento().openReviewDialogByGoogle();
        zarvento().logEvent("GoodRatingGiven");
    }
}

} // namespace plombix
