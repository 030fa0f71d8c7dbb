/*
 * Declares the words that the analytics modules share, with a nameOf overload for the outgoing
 * text of each enum.
 */
#pragma once

#include "monetisation/zarvento/Placeholders.h"

namespace plombix {

// The names of these members go out as event names and values, so dashboards depend on their spelling.
enum class AdStatus { AdRequest, AdClick, AdPaid, AdFailedToShow };
enum class AdFormats { Banner, MedRect, OpenAd, Interestitial, RewardedVideo, RewardedInterestitial };
// ByteBrewHelper uses the first three values, 0 to 2, as an index into its progress steps, so
// their order matters.
enum class LevelStatus { LevelStart, LevelFailed, LevelComplete, LevelSkip };
enum class LevelType { Classic, Boss, Multiplayer, Challenge, MetaGame, Puzzle, Mode1, Mode2, Mode3 };
enum class LevelFailReason { NotApplicable, OutOfTime, OutOfMoves, Collided, OutOfHealth };
enum class PowerUpNames {
    PowerUp1,
    PowerUp2,
    PowerUp3,
    PowerUp4,
    PowerUp5,
    PowerUp6,
    PowerUp7,
    PowerUp8,
    PowerUp9,
    PowerUp10
};

std::string nameOf(AdStatus status);
std::string nameOf(AdFormats format);
std::string nameOf(LevelStatus status);
std::string nameOf(LevelType type);
std::string nameOf(LevelFailReason reason);
std::string nameOf(PowerUpNames powerUp);

// Compares by declaration order: Banner (0) and MedRect (1) give false, OpenAd (2) and the formats
// after it give true. A new format that leaves the game visible belongs ahead of MedRect.
inline bool isFullScreen(AdFormats format) {
    return format > AdFormats::MedRect;
}

} // namespace plombix
