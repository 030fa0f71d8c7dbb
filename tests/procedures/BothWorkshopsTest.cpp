/*
 * Runs the crown and the replacement workshop through the same checks: that the room's next tool
 * follows once the workshop closes, and that random play does not leave a visit stuck. The first
 * two tests play up to the last tool of each workshop and finish with it by hand. The mischief
 * test lets a monkey loose before and during the workshop, then has solve finish the visit.
 */
#include "WorkshopTest.h"

namespace plombix {

namespace {

TEST_F(WorkshopTest, OutsideTheCareerEitherWorkshopPassesTheTurnOn) {
    for (const auto& [scene, lastTool] :
         {std::pair{"GameplayMain_ToothCrown", "Brace"}, {"GameplayMain_ToothReplace", "NewTooth"}}) {
        SCOPED_TRACE(scene);
        player.load(scene);
        Object& tool = playUpTo(lastTool);
        EXPECT_FALSE(manager().greenOxygen->active());
        EXPECT_FALSE(player.canPress("TweezerWoodTool") || player.canPress("CylinderOxygenTool"));
        // Sounds heard so far are dropped, so the check for good_job covers just the time after
        // the last tool.
        player.ear().forget();

        player.drag(placeOf(tool), {0, 40});
        player.wait(5);
        EXPECT_TRUE(pulses("TweezerWoodTool") && player.canPress("TweezerWoodTool"));
        EXPECT_TRUE(manager().greenOxygen->active());
        // In the career scenes the same last step ends the level with this sound; here the turn
        // goes to the tweezer and the oxygen instead.
        EXPECT_FALSE(player.ear().heard("effects/good_job"));
    }
}

// The workshop takes every press while it closes: it stays in sight until then, and then the room takes them.
TEST_F(WorkshopTest, OnceTheClosingWorkshopIsOutOfSightTheNextToolComesAlong) {
    for (const auto& [scene, lastTool, workshop] :
         {std::tuple{"GameplayMain_ToothCrown", "Brace", "CrownWorkshop"},
          {"GameplayMain_ToothReplace", "NewTooth", "ReplacementWorkshop"}}) {
        SCOPED_TRACE(scene);
        player.load(scene);
        Object& tool = playUpTo(lastTool);
        player.drag(placeOf(tool), {0, 40});
        ASSERT_TRUE(player.waitUntil([&] { return !player.sees(workshop); }));
        EXPECT_TRUE(follows("TweezerWoodTool"));
    }
}

struct Visit {
    std::string scene;
    std::string workshop;
    std::string curedTooth;

    friend void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.scene; }
};

class WorkshopMischief : public testing::TestWithParam<Visit> {};

// Each repeat plays other seeds, so --gtest_repeat makes a soak of it.
TEST_P(WorkshopMischief, LeavesAVisitThatCanBeFinished) {
    // Static, so the counts outlast a single run of the test: a scene plays seeds 1 and 2 at
    // first, then 3 and 4 when repeated in the same process.
    static std::map<std::string, int> seedsPlayed;
    const Visit& visit = GetParam();
    for (int round = 0; round < 2; ++round) {
        const int seed = ++seedsPlayed[visit.scene];
        SCOPED_TRACE(toText("seed ", seed));
        Player player({.seed = static_cast<uint64_t>(seed)});
        player.load(visit.scene);
        monkey(player, 20);
        solve(player, [&] { return player.object(visit.workshop).active(); });
        // The length is drawn from the player's own seeded whim, so the seed in the trace is
        // enough to replay the round.
        monkey(player, player.whim().range(5.f, 60.f));
        solve(player);

        EXPECT_FALSE(player.sees(visit.workshop));
        EXPECT_EQ(GameplayMainManager::Instance()->tooth->sprite(), sprite(visit.curedTooth));
        // A laser dropped in the middle of the mischief must not leave its sound running.
        EXPECT_THAT(player.ear().loopsPlaying(), testing::Not(testing::Contains("effects/laser")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WorkshopMischief,
    testing::Values(Visit{"GameplayMain_ToothCrown", "CrownWorkshop", "crown/in_mouth_after"},
                    Visit{"GameplayCareerMode_6", "CrownWorkshop", "crown/in_mouth_after"},
                    Visit{"GameplayMain_ToothReplace", "ReplacementWorkshop", "replacement/in_mouth_after"},
                    Visit{"GameplayCareerMode_7", "ReplacementWorkshop", "replacement/in_mouth_after"}));

} // namespace

} // namespace plombix
