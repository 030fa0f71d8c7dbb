#pragma once

#include "core/MyConstants.h"
#include "support/guides/TreatmentGuide.h"
#include "treatment/GameplayMainManager.h"

#include <gmock/gmock.h>

namespace plombix {

// Every treatment scene: the four outside the career and its eight levels.
inline constexpr const char* TreatmentScenes[] = {
    "GameplayMain",         "GameplayMain_GoldenTooth", "GameplayMain_ToothCrown", "GameplayMain_ToothReplace",
    "GameplayCareerMode_1", "GameplayCareerMode_2",     "GameplayCareerMode_3",    "GameplayCareerMode_4",
    "GameplayCareerMode_5", "GameplayCareerMode_6",     "GameplayCareerMode_7",    "GameplayCareerMode_8"};

// A player in a treatment scene.
class TreatmentVisit : public testing::Test {
protected:
    // Plays by the hints until that thing can be pressed and it is its turn.
    void playUntilTurnOf(const std::string& tool) {
        solve(player, [&] { return player.canPress(tool) && pulses(tool); });
    }

    bool pulses(const std::string& tool) { return player.object(tool).get<ScaleTween>().running(); }
    Vec2 placeOf(const std::string& name) { return Vec2(player.object(name).position()); }
    GameplayMainManager& manager() { return player.script<GameplayMainManager>(); }

    // Onto the first target with that tag that is still there.
    bool carryTo(const std::string& tool, const std::string& tag) {
        return carry(player, player.object(tool), liveTargets(tag).at(0)->centre());
    }

    // Whether it comes along with a drag, which ends far from any target.
    bool follows(const std::string& name) {
        Object& tool = player.object(name);
        const Vec2 from(tool.position());
        const Vec2 to = from + Vec2(0, -70);
        player.down(from);
        player.glide(to);
        const bool came = glm::distance(Vec2(tool.position()), to) < 35;
        player.up();
        player.wait(0.8f);
        return came;
    }

    double secondsUntil(const std::function<bool()>& holds) {
        const double began = player.time();
        EXPECT_TRUE(player.waitUntil(holds));
        return player.time() - began;
    }

    Player player;
};

} // namespace plombix
