#pragma once

#include "support/Player.h"

namespace plombix {

// Knows how a child who follows the hints plays one kind of scene. It may look at the scene, but acts only through
// the player's finger, and must cope with whatever state mischief has left.
class Guide {
public:
    virtual ~Guide() = default;

    virtual bool finished(Player& player) = 0;
    virtual std::string step(Player& player) = 0; // names what is to be done now; a change is progress
    virtual void play(Player& player) = 0;        // one gesture, ending with the finger up, or nothing
};

using GuideMaker = std::unique_ptr<Guide> (*)();
bool addGuide(std::vector<std::string> scenePrefixes, GuideMaker make);

// In a guide's own file: const bool Announced = guides<CheckupGuide>({"GameplayCommon"});
template <class T> bool guides(std::vector<std::string> scenePrefixes) {
    return addGuide(std::move(scenePrefixes), []() -> std::unique_ptr<Guide> { return std::make_unique<T>(); });
}

std::unique_ptr<Guide> guideFor(const std::string& scene); // none for a scene that has no end

// Closes an advert, a pause or the like by its button; false when nothing is in the way.
bool clearTheWay(Player& player);

// Plays the scene to its end, or only until `enough` holds, and gives the seconds that took.
// Throws, naming the step, after a minute without progress.
double solve(Player& player, const std::function<bool()>& enough = {});

// Seeded mischief. It keeps off the buttons that leave the scene, and stops early if it has finished it.
void monkey(Player& player, float seconds);

// The same mischief, let loose on the whole game and its back key. It keeps off only the button that quits.
void roam(Player& player, float seconds);

} // namespace plombix
