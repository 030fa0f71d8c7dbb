/*
 * Keeps stored numbers within bounds when they serve as indexes or are added to.
 */
#include "classic/ClinicPrefs.h"

#include "engine/App.h"

#include <algorithm>
#include <climits>

namespace plombix {

int storedIndex(std::string_view key, int count) {
    const int index = preferences().getInt(key);
    return index >= 0 && index < count ? index : 0;
}

void addToStored(std::string_view key, int amount) {
    // Summing in 64 bits avoids int overflow before the clamp: INT_MAX plus 10 stays INT_MAX, and
    // 50 minus 80 gives 0.
    const int64_t sum = int64_t{std::max(preferences().getInt(key), 0)} + amount;
    preferences().setInt(key, static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX)));
}

} // namespace plombix
