/*
 * Gives stored values their key strings. Changing one would cut off what was saved under it.
 */
#pragma once

namespace plombix::zarventoKeys {

inline constexpr const char* SessionNumber = "SDKsessionNumber";
inline constexpr const char* NoInternetCheck = "EnableNoInternetCheck";
inline constexpr const char* AdvertRevenue = "userLevelLTV";
inline constexpr const char* HasReviewed = "userhasreviewed";

} // namespace plombix::zarventoKeys
