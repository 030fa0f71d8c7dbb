#pragma once

#include <array>
#include <string>

namespace plombix {

// The places where adverts are shown. Their names are the keys of the placement configuration.
enum class Placeholders {
    Default,
    Menu,
    Selection,
    Selection1,
    Selection2,
    LevelComplete,
    LevelFailed,
    GamePlay,
    GamePlay1,
    AdBreak,
    Revive,
    Reward,
    SkipLevel,
    Shop
};

inline constexpr std::array PlaceholderNames{"Default",       "Menu",        "Selection", "Selection1", "Selection2",
                                             "LevelComplete", "LevelFailed", "GamePlay",  "GamePlay1",  "AdBreak",
                                             "Revive",        "Reward",      "SkipLevel", "Shop"};

// A value that names no member reads as its number.
template <class Enumeration, std::size_t count>
std::string memberName(Enumeration member, const std::array<const char*, count>& names) {
    const auto index = static_cast<std::size_t>(member);
    return index < count ? names[index] : std::to_string(static_cast<int>(member));
}

inline std::string nameOf(Placeholders placement) {
    return memberName(placement, PlaceholderNames);
}

} // namespace plombix
