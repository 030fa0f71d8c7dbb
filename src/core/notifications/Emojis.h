/*
 * Gives names to the emoji that the notification texts are put together from.
 */
#pragma once

namespace plombix {

// The constants are fixed at compile time, so they can be used at any moment, even while other
// static objects are being set up.
struct Emojis {
    static constexpr const char* bandagedPerson = "🤕";
    static constexpr const char* grinFace = "😀";
    static constexpr const char* maskFace = "😷";
    static constexpr const char* manDoctor = "👨";
    static constexpr const char* womanDoctor = "👩";
    static constexpr const char* ambulance = "🚑";
    static constexpr const char* hospital = "🏥";
    static constexpr const char* pain = "😣";
    static constexpr const char* boy = "👦";
    static constexpr const char* girl = "👧";
    static constexpr const char* tooth = "🦷";
    static constexpr const char* time = "🕑";
};

} // namespace plombix
