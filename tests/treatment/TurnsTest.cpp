/*
 * Checks whose turn it is and which tools a finger can move at that moment: the first tool, the
 * hint's hand, hits and misses, and the side tools that share the mouth with the bar. Tools are
 * tried with `follows`, which makes a real drag and takes more than 0.8 s, so it counts in the
 * timings. The last test runs once for each of several tools and repeats a drag that missed.
 */
#include "TreatmentVisit.h"

namespace plombix {

namespace {

using Turns = TreatmentVisit;

TEST_F(Turns, TheFirstComesAfterASecondAndOnlyThatToolCanBeMoved) {
    player.load("GameplayCareerMode_3");
    EXPECT_NEAR(secondsUntil([&] { return pulses("InjectionTool"); }), 1, 0.04);
    EXPECT_FALSE(follows("TeethHoleRemoveTool"));
    EXPECT_TRUE(follows("InjectionTool"));
}

TEST_F(Turns, AHandShowsTheWayFromTheToolToItsTargetUntilAFingerComes) {
    player.load("GameplayCareerMode_1");
    const auto handIsOn = [&](const char* name) {
        return player.sees("hint/hand") && glm::distance(placeOf("hint/hand"), placeOf(name)) < 5;
    };
    EXPECT_TRUE(player.waitUntil([&] { return handIsOn("SprayTool"); }, 3));
    EXPECT_TRUE(player.waitUntil([&] { return handIsOn("treatment/spray/whiff"); }, 2));
    // Any touch will do; this one is far from the tool.
    player.down({0, 400});
    EXPECT_FALSE(player.sees("hint/hand"));
}

TEST_F(Turns, ASprayThatMissesGoesHomeAndOneThatHitsPuffsThriceAndPassesTheTurn) {
    player.load("GameplayCareerMode_1");
    playUntilTurnOf("SprayTool");
    const Vec2 home = placeOf("SprayTool");
    player.drag(home, {250, -100});
    player.wait(0.3f);
    // The spray is home and pulsing after 0.3 s, but the bar's neighbours stay locked for a little
    // longer, as the two checks of the oxygen show.
    EXPECT_LT(glm::distance(placeOf("SprayTool"), home), 0.1);
    EXPECT_TRUE(pulses("SprayTool"));
    EXPECT_FALSE(player.canPress("CylinderOxygenTool"));
    player.wait(0.5f);
    EXPECT_TRUE(player.canPress("CylinderOxygenTool"));

    ASSERT_TRUE(carryTo("SprayTool", "SprayCollider"));
    EXPECT_NEAR(secondsUntil([&] { return manager().currentSelectedTool == 1; }), 5.6, 0.1); // docked 0.1 s ago
    EXPECT_EQ(player.ear().timesHeard("effects/spray"), 3);
    EXPECT_FALSE(follows("SprayTool"));
}

TEST_F(Turns, SideToolsAndBarToolsWaitForEachOther) {
    player.load("GameplayCareerMode_1");
    playUntilTurnOf("SprayTool");
    ASSERT_TRUE(carryTo("CylinderOxygenTool", "OxygenCylinderCollider"));
    // While the oxygen works, neither the bar's tool nor the other side tool may come along.
    EXPECT_FALSE(follows("SprayTool"));
    EXPECT_FALSE(follows("WaterMouthTool"));
    player.wait(10);

    ASSERT_TRUE(carryTo("SprayTool", "SprayCollider"));
    player.wait(1);
    EXPECT_FALSE(follows("WaterMouthTool"));
    // With the second before it and the 0.8 s inside `follows`, at least 5.8 s have passed, just
    // more than the 5.7 s that a spray takes.
    player.wait(4);
    EXPECT_TRUE(follows("WaterMouthTool"));
    EXPECT_TRUE(follows("CylinderOxygenTool"));
    EXPECT_EQ(player.ear().timesHeard("effects/oxygen_mask"), 1);
}

TEST_F(Turns, TheSuctionDrainsTheMouthOnceEvenIfItMeetsTheWaterAgainAndTheWaterComesBack) {
    player.load("GameplayCareerMode_1");
    playUntilTurnOf("SprayTool");
    const Vec2 home = placeOf("WaterMouthTool");
    // Kept from before the drop, to switch the same collider off and on while the suction works.
    // That makes a second contact, which must not start the work again.
    Collider& puddle = *liveTargets("MouthWaterCollider").at(0);
    ASSERT_TRUE(carryTo("WaterMouthTool", "MouthWaterCollider"));
    puddle.setEnabled(false);
    puddle.setEnabled(true);
    player.wait(6.1f);
    EXPECT_FALSE(player.sees("MouthWater"));
    EXPECT_EQ(player.ear().timesHeard("effects/water_sucking"), 1);

    const double dry = secondsUntil([&] { return player.sees("MouthWater"); });
    EXPECT_THAT(dry, testing::AllOf(testing::Gt(14.5), testing::Lt(19.5))); // 5 s of work left, then 10 to 14
    EXPECT_LT(glm::distance(placeOf("WaterMouthTool"), home), 0.1);
    player.wait(15.1f);
    // Within these 15 s the water has to be back at its full width.
    EXPECT_EQ(player.object("MouthWater").localScale.x, 1);
}

struct Retry {
    const char* scene;
    const char* tool;
    const char* target;

    // GoogleTest finds this by the type of its argument and prints the tool's name when a case
    // fails; without it the message would show the raw bytes of the struct.
    friend void PrintTo(const Retry& retry, std::ostream* out) { *out << retry.tool; }
};

// `TreatmentVisit` is already a `testing::Test`, so only the parameter interface is added;
// `TestWithParam` would bring in a second one.
class ARetry : public TreatmentVisit, public testing::WithParamInterface<Retry> {};

// A child who misses presses the tool again at once, while it is still deaf on its way home, and drags on to the
// target: the tool comes to the finger as soon as it listens again, docks and does its work.
TEST_P(ARetry, ThatBeginsWhileTheToolIsDeafStillCarriesItToItsTarget) {
    const Retry& retry = GetParam();
    player.load(retry.scene);
    playUntilTurnOf(retry.tool);
    const Vec2 home = placeOf(retry.tool);
    // Counted before the miss, since the work is proved at the end by one target fewer.
    const size_t targets = liveTargets(retry.target).size();
    player.drag(home, home + Vec2(0, 120));
    player.wait(0.2f);
    const Vec2 target = liveTargets(retry.target).at(0)->centre();
    player.down(home);
    // A third of the usual speed keeps the finger within the first tenth of the way while the tool
    // is still deaf. The next stretch, up to six tenths, gives it time to listen again and catch
    // up.
    player.glide(glm::mix(home, target, 0.1f), Player::FingerSpeed / 3);
    EXPECT_LT(glm::distance(placeOf(retry.tool), home), 1) << "it listened before its rest was over";
    player.glide(glm::mix(home, target, 0.6f), Player::FingerSpeed / 3);
    ASSERT_LT(glm::distance(placeOf(retry.tool), player.finger()), 60) << "it stayed at home";
    // The tool hangs on the finger by its origin, so the last part is steered until its collider
    // meets the target.
    steer(player, player.object(retry.tool), target);
    player.up();
    player.wait(0.5f);
    // Half a second after the finger lifts, a tool that missed would be on its way back or home; a
    // docked one stays at the target.
    EXPECT_GT(glm::distance(placeOf(retry.tool), home), 150) << "it went home";
    EXPECT_TRUE(player.waitUntil([&] { return liveTargets(retry.target).size() < targets; }, 8)) << "it did no work";
}

INSTANTIATE_TEST_SUITE_P(Tools, ARetry,
                         testing::Values(Retry{"GameplayCareerMode_3", "InjectionTool", "InjectionCollider"},
                                         Retry{"GameplayCareerMode_1", "SprayTool", "SprayCollider"},
                                         Retry{"GameplayCareerMode_2", "TweezerWoodTool", "WoodCollider"}));

} // namespace

} // namespace plombix
