#pragma once

#include <optional>
#include <string>

// What the preferences say about the visit under way, and which scene that means.
namespace plombix {

inline constexpr int PatientCount = 4;
inline constexpr int CareerLevelCount = 8;

enum class Treatment { Normal, GoldenTooth, ToothCrown, ToothReplace };
inline constexpr int TreatmentCount = 4;

std::string sceneOf(Treatment treatment);

// Sets that treatment's flag and clears the other three; the career has none.
void storeTreatment(std::optional<Treatment> treatment);

bool inCareer();
std::string careerScene(int level);

// A stored level that does not exist (it is 0 until one is chosen) becomes the nearest that does.
int selectedCareerLevel();

// The first level is open from the start, and finishing one opens the next.
bool isCareerLevelOpen(int level);

std::string playedKey(int patient); // has had the career's check-up
std::string unlockKey(int patient);

} // namespace plombix
