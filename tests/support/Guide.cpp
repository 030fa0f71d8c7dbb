/*
 * Keeps a registry of guides by scene prefix and uses it to play a scene to its end. solve picks
 * the guide, then alternates between clearing popups and single gestures, watching the step's name
 * for progress.
 */
#include "support/Guide.h"

namespace plombix {

namespace {

// The buttons that put away what interrupts a game.
constexpr std::array WaysBack{
    "CloseAdvert", "CloseRating", "Stay", "Resume", "Restart",
};

// Guides register while globals are being initialised, and a local static exists by its first use,
// whatever the order of files.
std::map<std::string, GuideMaker>& makers() {
    static std::map<std::string, GuideMaker> byScenePrefix;
    return byScenePrefix;
}

} // namespace

bool addGuide(std::vector<std::string> scenePrefixes, GuideMaker make) {
    for (std::string& prefix : scenePrefixes)
        makers()[std::move(prefix)] = make;
    return true;
}

std::unique_ptr<Guide> guideFor(const std::string& scene) {
    // Prefixes are tried in sorted order, so a shorter one wins: "GameplayMain" would be taken
    // before "GameplayMain_GoldenTooth".
    for (const auto& [prefix, make] : makers())
        if (scene.starts_with(prefix))
            return make();
    return nullptr;
}

bool clearTheWay(Player& player) {
    for (const char* button : WaysBack)
        if (player.canPress(button)) {
            player.tap(button);
            player.wait(0.6f);
            return true;
        }
    return false;
}

double solve(Player& player, const std::function<bool()>& enough) {
    constexpr double Patience = 60;
    constexpr double LongestScene = 30 * 60; // catches steps that go round in a circle
    const double began = player.time();
    // Earlier mischief may have left the focus lost or the finger down.
    player.focus(true);
    player.up();
    const std::unique_ptr<Guide> guide = guideFor(player.scene());
    if (!guide)
        throw std::runtime_error(player.scene() + " has no end to play to");
    std::string step;
    double stepBegan = began;
    while (!guide->finished(player) && !(enough && enough())) {
        if (std::string now = guide->step(player); now != step) {
            step = std::move(now);
            stepBegan = player.time();
        }
        // A step that begins at 50 s may last until 110 s, but the whole scene must still end
        // within 1800 s.
        if (player.time() > stepBegan + Patience || player.time() > began + LongestScene)
            throw std::runtime_error(toText("stuck in ", player.scene(), " at: ", step));
        if (!clearTheWay(player))
            guide->play(player);
        player.wait(0.1f);
    }
    return player.time() - began;
}

} // namespace plombix
