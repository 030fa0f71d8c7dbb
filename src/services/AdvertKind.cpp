/*
 * Looks up an advert kind's name by its number, so the names must follow the enumerators' order.
 */
#include "services/AdvertKind.h"

#include <array>

namespace plombix {

std::string nameOf(AdvertKind kind) {
    constexpr std::array names{"banner", "rectangle", "app-open", "interstitial", "rewarded", "rewarded-interstitial"};
    return names.at(static_cast<std::size_t>(kind));
}

} // namespace plombix
