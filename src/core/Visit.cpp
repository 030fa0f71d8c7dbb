/*
 * Answers questions about the visit from the preferences and builds the scene names and keys that
 * go with it. Nothing is kept between calls, so each answer reflects what is stored at that
 * moment.
 */
#include "core/Visit.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"

#include <algorithm>
#include <array>

namespace plombix {

namespace {

struct Variant {
    const char* scene;
    const char* flag;
};

// Indexed by Treatment, so the rows must keep its order: ToothCrown is 2 and finds
// GameplayMain_ToothCrown.
constexpr std::array<Variant, TreatmentCount> Variants{{
    {"GameplayMain", MyConstants::GAMEPLAY_NORMAL},
    {"GameplayMain_GoldenTooth", MyConstants::GAMEPLAY_GOLDENTOOTH},
    {"GameplayMain_ToothCrown", MyConstants::GAMEPLAY_TOOTHCROWN},
    {"GameplayMain_ToothReplace", MyConstants::GAMEPLAY_TOOTHREPLACE},
}};

} // namespace

std::string sceneOf(Treatment treatment) {
    return Variants.at(static_cast<size_t>(treatment)).scene;
}

void storeTreatment(std::optional<Treatment> treatment) {
    // An empty optional equals no treatment, so it clears all four flags.
    for (int i = 0; i < TreatmentCount; ++i)
        MyUtils::SetBool(Variants[i].flag, treatment == static_cast<Treatment>(i));
}

bool inCareer() {
    return MyUtils::GetBool(MyConstants::CAREER_MODE);
}

std::string careerScene(int level) {
    return toText("GameplayCareerMode_", level);
}

bool isCareerLevelOpen(int level) {
    // With 3 stored, levels up to 4 are open.
    return level <= 1 || level <= MyUtils::GetInt(MyConstants::CAREER_MODE_LEVEL) + 1;
}

int selectedCareerLevel() {
    const int level = std::clamp(MyUtils::GetInt(MyConstants::CAREER_MODE_SELECTED_LEVEL), 1, CareerLevelCount);
    // Asking also mends the store: 0 becomes 1, and 12 becomes 8.
    MyUtils::SetInt(MyConstants::CAREER_MODE_SELECTED_LEVEL, level);
    return level;
}

std::string playedKey(int patient) {
    return toText("CHAR_PLAYED_", patient);
}

std::string unlockKey(int patient) {
    return toText("UnlockChar", patient);
}

} // namespace plombix
