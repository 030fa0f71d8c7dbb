// The reward bar, which ten levels fill, and the studio's decorations that it brings.
#include "classic/GameManager.h"
#include "classic/UIHandler.h"

#include <algorithm>

namespace plombix {

namespace {

constexpr int LevelsPerReward = 10;

// The decorations that stand in the clinic after so many rewards: the later ones push out two of the first.
const std::vector<std::vector<int>> Furnishings{{}, {0}, {0, 1}, {1, 2}, {1, 2, 3}, {1, 3, 4}};
const int MostRewards = static_cast<int>(Furnishings.size()) - 1;

} // namespace

void UIHandler::setUpRewardBar() {
    const float stored = preferences().getFloat("RewarProgressBar");
    barReward = stored > 0 ? std::min(stored, 1.f) : 0;
    isbarRewardfill = std::clamp(preferences().getInt("RewarProgressText"), 0, 100);
    showRewardBar(1);
}

// Shows that share of the way to the bar's target.
void UIHandler::showRewardBar(float share) {
    rewardProgressionBarFill->fillAmount = barReward * share;
    rewardBarPercentageText->text = toText(static_cast<int>(static_cast<float>(isbarRewardfill) * share), "%");
}

void UIHandler::animateRewardBar() {
    currentTime += clock().delta;
    showRewardBar(std::min(currentTime, 1.f));
    if (rewardProgressionBarFill->fillAmount < 1)
        return;
    studioPanel->setActive(true);
    GameManager::isBarprogress = false;
    logDebug("studiosbar is opened");
}

// Goes by the target and not by the picture: a quick player starts the level while the bar is still filling.
void UIHandler::emptyFullRewardBar() {
    if (barReward < 1)
        return;
    logDebug("bar is equal to one so let it reset");
    preferences().setInt("RewarProgressText", 0);
    preferences().setFloat("RewarProgressBar", 0);
    GameManager::instance->isbarReward = 0;
    GameManager::instance->isprogressbarReward = 0;
    setUpRewardBar();
}

void UIHandler::setUpStudio() {
    currentReward = std::clamp(preferences().getInt("studioReward"), 0, MostRewards);
    showDecorations();
    showOnly(reward, currentReward - 1);
    const int level = GameManager::instance->currentLevel;
    const int due = level / LevelsPerReward;
    if (level % LevelsPerReward == 0 && due <= MostRewards && currentReward < due)
        start(waitforRewardForStudio());
}

Routine UIHandler::waitforRewardForStudio() {
    co_await seconds(1);
    currentReward = GameManager::instance->currentLevel / LevelsPerReward;
    preferences().setInt("studioReward", currentReward);
    showOnly(reward, currentReward - 1);
}

void UIHandler::showDecorations() {
    for (int index = 0; index < std::ssize(studioReward); ++index)
        studioReward[index]->setActive(std::ranges::count(Furnishings[currentReward], index) > 0);
}

void UIHandler::ClaimReward(int /*value*/) {
    if (currentReward > 0) {
        showDecorations();
        preferences().setInt("RewardClaim", currentReward - 1);
    }
    studioClose();
}

void UIHandler::studioClose() {
    playClick();
    GameManager::isBarprogress = false;
    studioPanel->child(0).get<PositionTween>().playBackward();
    start(hideStudioPanel());
}

Routine UIHandler::hideStudioPanel() {
    co_await realSeconds(0.25f);
    studioPanel->setActive(false);
}

} // namespace plombix
