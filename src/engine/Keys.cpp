/*
 * Looks up keys by name and queues presses for the next beginFrame; without development keys only
 * Escape gets through.
 */
#include "engine/Keys.h"

#include <algorithm>
#include <array>

namespace plombix {

std::optional<Key> keyNamed(std::string_view name) {
    // Must keep the order of Key, since the index found is cast: "E" at 2 is Key::E.
    static constexpr std::array Names{"A", "D", "E", "K", "N", "P", "Q", "R", "S", "W", "Left", "Right", "Escape"};
    const auto found = std::find(Names.begin(), Names.end(), name);
    return found == Names.end() ? std::nullopt : std::optional(static_cast<Key>(found - Names.begin()));
}

void Keys::press(Key key) {
    if (key != Key::Escape && !developmentKeys_)
        return;
    queued_.insert(key);
    held_.insert(key);
}

} // namespace plombix
