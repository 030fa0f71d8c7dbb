// The complete screen, and the three ways of claiming a level's coins.
#include "classic/AnimatorState.h"
#include "classic/AudioManager.h"
#include "classic/GameManager.h"
#include "classic/OpenCloseTween.h"
#include "classic/UIHandler.h"
#include "monetisation/AdvertismentWrapper.h"
#include "services/Device.h"

#include <climits>

namespace plombix {

void UIHandler::LevelCompleted() {
    start(loadingMenuComplete());
}

Routine UIHandler::loadingMenuComplete() {
    const GameManager& game = *GameManager::instance;
    fadeLevelOut();
    co_await seconds(1);

    levelReward->text = toText("Reward: $", game.levelReward);
    // Levels count from 0 here, so this is the second one.
    level2EndNewTool->setActive(game.currentLevel == 1);
    showEndScreen(*LevelCompletePanel);
    AudioManager::instance->PlaySFX(AudioManager::LevelWon);
    AnimatorState::CompleteTrigger();
    GameManager::state = GameManager::GameState::Complete;
    logDebug("Complete adssss");
    AdvertismentWrapper::Instance()->HideAllBanner();
    co_await seconds(1);

    AdvertismentWrapper::Instance()->ShowInterstitial();
    if (rewardProgressionBarFill->fillAmount >= 1) {
        studioPanel->setActive(false);
        logDebug("close studiosbar");
    }
    co_await seconds(0.75f);

    // With neither offer on show there is nothing to decline, so the button for it is not brought
    // in.
    if (isOfferShown())
        start(openThankbutton());
    confettiPart->setActive(true);
    AudioManager::instance->PlaySFX(AudioManager::LevelEnd);
    logDebug("LevelProgressionHyper ___ Complete ___ Level", game.userLevel + 1);
    logDebug("current level:", game.currentLevel);
}

bool UIHandler::isOfferShown() const {
    return coinsReward3x->activeSelf() || coinsReward2x->activeSelf();
}

Routine UIHandler::openThankbutton() {
    co_await seconds(1.25f);
    // Asks again after the wait, because a claim made meanwhile may have hidden the offers.
    nothanksbtn->setActive(isOfferShown());
}

// The total that so many times the reward comes to. The level has paid it once already, so the sum starts from the
// balance before that.
int UIHandler::beginClaim(int times) {
    AudioManager::instance->PlaySFX(AudioManager::CoinsClaimed);
    claimCoins = 0;
    // With 100 coins before a reward of 50, a double claim comes to 200, although the balance
    // already stands at 150. The sum is made in 64 bits and capped at INT_MAX, so the cast back to
    // int cannot overflow.
    const int64_t total = totalCoins + int64_t{times} * GameManager::instance->levelReward;
    return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

// Stores nothing, unlike the multiplied claims, because the level has already paid the plain
// reward.
void UIHandler::daliyRewardClaim() {
    coins1x = beginClaim(1);
    isclaimReward = true;
}

void UIHandler::coins2xReward() {
    coins2x = beginClaim(2);
    // Replaces the balance and does not add to it, since the total already includes the reward
    // paid once. The count on screen is only for show; the coins are stored at once.
    preferences().setInt("coins", coins2x);
    isReward2x = true;
    logDebug("reward 2x");
    GameManager::isBarprogress = false;
}

void UIHandler::coins3xReward() {
    coins3x = beginClaim(3);
    preferences().setInt("coins", coins3x);
    isReward3x = true;
    logDebug("reward is :3x");
    GameManager::isBarprogress = false;
}

// A multiplied claim comes after the plain one, so that its total is the one left standing.
void UIHandler::countUpCoins() {
    if (isclaimReward)
        countUpTo(coins1x, *claim);
    if (isReward3x)
        countUpTo(coins3x, *coinsReward3x);
    if (isReward2x)
        countUpTo(coins2x, *coinsReward2x);
}

void UIHandler::countUpTo(int total, Object& claimed) {
    claimCoins += clock().delta;
    // A total of 200 shows as 100 after half a second and stays at 200 from one second on. The
    // product is a double, which holds an int exactly where a float would round large totals.
    coinText->text = toText(static_cast<int>(total * std::min<double>(claimCoins, 1)));
    claimed.setActive(false);
    if (!isOfferShown())
        nothanksbtn->setActive(false);
    nextbutton->get<OpenCloseTween>().open();
}

// Closes the triple offer if it is on show, otherwise the double one.
void UIHandler::no_thanks() {
    (coinsReward3x->activeSelf() ? coinsReward3x : coinsReward2x)->get<OpenCloseTween>().close();
    nothanksbtn->setActive(false);
    start(dealytoopen());
}

Routine UIHandler::dealytoopen() {
    co_await seconds(0.25f);
    nextbutton->get<OpenCloseTween>().open();
    co_await seconds(0.15f);
    // The offers are switched off 0.4 seconds after the closing began, which leaves it time to be
    // seen.
    coinsReward3x->setActive(false);
    coinsReward2x->setActive(false);
}

void UIHandler::ShowRewardedAd() {
    RewardedVideo->setActive(false);
    if (service<Device>().isNetworkReachable())
        return;
    // Without a network the offers are withdrawn, and the next button opens so that the player can
    // still go on.
    video_popup->setActive(true);
    coinsReward3x->setActive(false);
    coinsReward2x->setActive(false);
    nothanksbtn->setActive(false);
    nextbutton->get<OpenCloseTween>().open();
}

} // namespace plombix
