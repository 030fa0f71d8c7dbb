/*
 * Turns the analytics enums into the text that goes out in events. The advert and level names come
 * from lists kept in the declaration order of their enums, so a member added or moved there needs
 * the same change here.
 */
#include "monetisation/zarvento/modules/AnalyticsWords.h"

namespace plombix {

std::string nameOf(AdStatus status) {
    return memberName(status, std::array{"AdRequest", "AdClick", "AdPaid", "AdFailedToShow"});
}

std::string nameOf(AdFormats format) {
    return memberName(
        format, std::array{"Banner", "MedRect", "OpenAd", "Interestitial", "RewardedVideo", "RewardedInterestitial"});
}

std::string nameOf(LevelStatus status) {
    return memberName(status, std::array{"LevelStart", "LevelFailed", "LevelComplete", "LevelSkip"});
}

std::string nameOf(LevelType type) {
    return memberName(type, std::array{"Classic", "Boss", "Multiplayer", "Challenge", "MetaGame", "Puzzle", "Mode1",
                                       "Mode2", "Mode3"});
}

std::string nameOf(LevelFailReason reason) {
    return memberName(reason, std::array{"NotApplicable", "OutOfTime", "OutOfMoves", "Collided", "OutOfHealth"});
}

std::string nameOf(PowerUpNames powerUp) {
    // The enum counts from 0 and the names from 1: value 0 gives "PowerUp1" and value 9 gives
    // "PowerUp10".
    return "PowerUp" + std::to_string(static_cast<int>(powerUp) + 1);
}

} // namespace plombix
