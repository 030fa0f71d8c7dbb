/*
 * Lists the advert kinds, whose order also indexes the tables of names and earnings.
 */
#pragma once

#include <string>

namespace plombix {

enum class AdvertKind { Banner, Rectangle, AppOpen, Interstitial, Rewarded, RewardedInterstitial };

std::string nameOf(AdvertKind kind);

} // namespace plombix
