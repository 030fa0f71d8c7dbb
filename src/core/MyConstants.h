#pragma once

#include "engine/PerRun.h"

#include <string>

namespace plombix {

// One of the links in the settings file.
std::string outsideLink(const std::string& name);
// Throws an EngineError at the first of the links that the settings file lacks.
void checkOutsideLinks();

// What several scenes share: preference keys, the patient of the visit, and the outside links.
struct MyConstants {
    static constexpr const char* KEY_SOUND = "keysound";
    static constexpr const char* SFX_KEY_SOUND = "SfxKeySound";
    static constexpr const char* KEY_IS_APP_LAUNCHED_FIRST_TIME = "isapplaunchedfirsttime";
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* SELECTED_CHARACTER = "SelectedCharacter";
    static constexpr const char* CHAR_PLAYED_1 = "CHAR_PLAYED_1";
    static constexpr const char* CHAR_PLAYED_2 = "CHAR_PLAYED_2";
    static constexpr const char* CHAR_PLAYED_3 = "CHAR_PLAYED_3";
    static constexpr const char* CHAR_PLAYED_4 = "CHAR_PLAYED_4";
    static constexpr const char* SELECTED_LEVEL = "SelectedLevel";
    static constexpr const char* CHAR_PLAYED_3_VideoWatched = "CHAR_PLAYED_3_VideoWatched";
    static constexpr const char* CHAR_PLAYED_4_VideoWatched = "CHAR_PLAYED_4_VideoWatched";

    // Seconds that a released tool takes to get home, in the check-up and in a treatment.
    static constexpr float moveBackSpeed = 0.2f;
    static constexpr float moveBackSpeedMain = 0.2f;

    // A stain, germ or rough patch that is being worked away is gone once it is this faint or this small: a child can
    // see nothing more to do there.
    static constexpr float faintestSeen = 0.2f;

    static constexpr const char* RATE_CLICKED = "RateClicked";
    static constexpr float NURSE_ANIM_TIME = 5;

    static inline PerRun<int> CHARACTER_INT{1}; // the patient of this visit, 1 to 4

    static constexpr const char* UNLOCK_CHAR_1 = "UnlockChar1";
    static constexpr const char* UNLOCK_CHAR_2 = "UnlockChar2";
    static constexpr const char* UNLOCK_CHAR_3 = "UnlockChar3";
    static constexpr const char* UNLOCK_CHAR_4 = "UnlockChar4";
    static constexpr const char* GAMEPLAY_NORMAL = "GAMEPLAY_NORMAL";
    static constexpr const char* GAMEPLAY_GOLDENTOOTH = "GAMEPLAY_GOLDENTOOTH";
    static constexpr const char* GAMEPLAY_TOOTHREPLACE = "GAMEPLAY_TOOTHREPLACE";
    static constexpr const char* GAMEPLAY_TOOTHCROWN = "GAMEPLAY_TOOTHCROWN";
    static constexpr const char* CAREER_MODE = "CAREER_MODE";
    static constexpr const char* CAREER_MODE_LEVEL = "CAREER_MODE_LEVEL";
    static constexpr const char* CAREER_MODE_SELECTED_LEVEL = "CAREER_MODE_SELECTED_LEVEL";
    static constexpr const char* CAREER_MODE_LEVEL_PASSED = "CAREER_MODE_LEVEL_PASSED";

    static std::string MORE_GAMES_URL();
    static std::string PRIVACY_URL();
    static std::string RATE_URL();
};

} // namespace plombix
