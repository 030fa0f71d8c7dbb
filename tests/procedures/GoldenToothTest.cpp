/*
 * Plays the making of a golden tooth: marker, grinder, die with hammer, file and polisher, each of
 * which must stay on the tray until the one before it is done. The fixture loads the scene and
 * solves it up to a tool's turn; the tests then use that tool by hand and try the next one too
 * early. A last test plays randomly inside the panel with changing seeds and expects the scene to
 * be finished all the same.
 */
#include "procedures/golden/hammerTool.h"
#include "procedures/golden/markerTool.h"
#include "procedures/golden/smoothingTool.h"
#include "support/guides/TreatmentGuide.h"

#include <gmock/gmock.h>

namespace plombix {
namespace {

class GoldenTooth : public testing::Test {
protected:
    // Plays until it is that tool's turn, and lets it settle on the tray.
    template <class Tool> Tool& playUpTo() {
        // The scene is loaded anew here, so scripts of other tools have to be looked up after this
        // call, not before.
        player.load("GameplayCareerMode_5");
        Tool& tool = player.script<Tool>();
        solve(player, [&] { return tool.canMove; });
        player.wait(1.5f);
        return tool;
    }

    // Tries to carry the tool to an empty place and tells whether it came along. It drops the tool
    // again and waits for it to return, so checks can follow one another; a tool that refuses to
    // be picked up gives false at once.
    bool followsTheFinger(GoldsmithTool& tool) {
        const Vec2 away{330, -330};
        if (!pickUp(player, tool.object()))
            return false;
        player.glide(away);
        // Measured while the finger is still down, because the tool leaves the place as soon as it
        // is released.
        const bool followed = glm::distance(Vec2(tool.object().position()), away) < 1;
        player.up();
        player.wait(0.8f);
        return followed;
    }

    int shownHints(const hintController::Hints& hints) {
        return std::ranges::count_if(hints, [&](const Ref<Object>& hint) { return player.sees(*hint); });
    }

    // Strokes go by turns to 60 right and 60 left of the zone's centre, so each after the first
    // covers 120 units.
    void rubAt(Vec2 zone, int strokes) {
        for (int stroke = 0; stroke < strokes; ++stroke)
            player.glide(zone + Vec2(stroke % 2 == 0 ? 60 : -60, 0));
    }

    Player player;
};

TEST_F(GoldenTooth, TheMarkerDrawsOneStrokeForEachDragAndOnlyThenFreesTheGrinder) {
    auto& marker = playUpTo<markerTool>();
    auto& grinder = player.script<grinderTool>();
    EXPECT_FALSE(followsTheFinger(grinder));
    EXPECT_TRUE(followsTheFinger(marker));
    EXPECT_EQ(Vec2(marker.object().localPosition), marker.returningPos);

    carry(player, marker.object(), liveTargets("markerToolCollider").at(0)->centre());
    // The grinder is tried before each of the four strokes, so a marker that freed it after fewer
    // would be caught.
    for (int stroke = 0; stroke < 4; ++stroke) {
        EXPECT_FALSE(followsTheFinger(grinder)) << "before stroke " << stroke;
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("StrokeHint"); }, 0.3f)); // it fades in
        const Vec2 corner(player.object("StrokeHint").position());
        player.drag(corner, corner + Vec2(30, 0));
        player.drag(corner, corner + Vec2(30, 0)); // in mid-stroke: ignored
        player.wait(1);
    }
    EXPECT_TRUE(followsTheFinger(grinder));
}

TEST_F(GoldenTooth, TheDieTakesItsSpotsInAnyOrderAndTheHammerWaitsForIt) {
    auto& die = playUpTo<hammerAndShapeTool>();
    auto& hammer = player.script<hammerTool>();
    int spotsLeft = 3;
    for (const int spot : {2, 0, 1}) {
        EXPECT_FALSE(followsTheFinger(hammer));
        ASSERT_TRUE(pickUp(player, die.object()));
        // The number is compared before it is lowered: 3 hints for the first spot, then 2, then 1,
        // as used spots offer none.
        EXPECT_EQ(shownHints(die.hints), spotsLeft--);
        // The collider sits at an offset from the die's position. Taking it away brings the
        // collider, not the die's origin, onto the hint.
        player.move(Vec2(die.hints[spot]->position()) - die.toolCollid->offset);
        player.wait(0.1f);
        player.up();
        EXPECT_EQ(shownHints(die.hints), 0);

        const Object& dent = die.hints[spot]->parent()->child(1);
        // Sounds are forgotten for each spot, so the three blows counted below are those of this
        // spot alone.
        player.ear().forget();
        ASSERT_TRUE(carry(player, hammer.object(), die.hammerToolCollider->centre()));
        EXPECT_FALSE(player.sees(dent));
        player.wait(3.8f);
        EXPECT_TRUE(player.sees(dent));
        EXPECT_EQ(player.ear().timesHeard("effects/putting_skull_back"), 3);
    }
    player.wait(2.5f);
    EXPECT_FALSE(player.sees(die.object()));
    EXPECT_FALSE(player.sees("golden/blank"));
    EXPECT_TRUE(player.sees("golden/shape_1"));
    EXPECT_TRUE(followsTheFinger(player.script<smoothingTool>()));
}

TEST_F(GoldenTooth, TheFileNeedsRubbingAndTakesItsZonesInOrder) {
    auto& file = playUpTo<smoothingTool>();
    const auto zone = [&](int index) { return Vec2(file.hints[index]->parent()->position()); };
    const Image& roughest = *file.goldToothBlockImg[0];

    ASSERT_TRUE(pickUp(player, file.object()));
    EXPECT_EQ(shownHints(file.hints), 1);
    // Sixteen strokes are more than the ten that finish a zone in its turn, yet the first shape
    // must stay fully opaque.
    rubAt(zone(2), 16);
    EXPECT_EQ(roughest.color.a, 1) << "not this zone's turn";
    player.move(zone(0));
    player.wait(5);
    EXPECT_GT(roughest.color.a, 0.8f) << "resting in the zone is not rubbing";
    player.up();

    for (int index = 0; index < 3; ++index) {
        player.wait(1.2f);
        EXPECT_FALSE(followsTheFinger(player.script<polishTool>()));
        ASSERT_TRUE(pickUp(player, file.object()));
        rubAt(zone(index), 10);
        player.up();
        // For index 0 shape_1 gives way to shape_2, and for index 2 shape_3 gives way to shape_4.
        EXPECT_FALSE(player.sees(toText("golden/shape_", index + 1)));
        EXPECT_TRUE(player.sees(toText("golden/shape_", index + 2)));
    }
    player.wait(1.2f);
    EXPECT_FALSE(followsTheFinger(file));
    EXPECT_TRUE(followsTheFinger(player.script<polishTool>()));
}

// The way home from the left half leads over the right one, and the finger goes there too while the timer runs.
TEST_F(GoldenTooth, ThePolisherKeepsItsSecondSpotForTheSecondPassAndThenClosesThePanel) {
    auto& polisher = playUpTo<polishTool>();
    const std::vector<Collider*> spots = liveTargets("polishToolCollider");
    ASSERT_EQ(spots.size(), 2);

    ASSERT_TRUE(pickUp(player, polisher.object()));
    player.move(spots[0]->centre());
    // The polisher gives up canMove once it has taken the spot, and gets it back when its timer
    // has run out.
    ASSERT_TRUE(player.waitUntil([&] { return !polisher.canMove; }, 0.4f));
    player.glide(spots[1]->centre());
    player.wait(1);
    player.up();
    EXPECT_TRUE(player.sees(*polisher.timer));
    // The finger has rested on the second spot for a second during the first pass, which must not
    // count as polishing it.
    EXPECT_FALSE(player.sees("golden/polished_right"));

    ASSERT_TRUE(player.waitUntil([&] { return polisher.canMove; }, 3));
    player.wait(1);
    EXPECT_FALSE(player.sees(*polisher.timer));
    ASSERT_TRUE(pickUp(player, polisher.object()));
    player.move(spots[1]->centre());
    player.wait(1);
    player.up();
    EXPECT_TRUE(player.sees(*polisher.timer));
    EXPECT_TRUE(player.waitUntil([&] { return player.canPress("5Teeth"); }, 8));
    EXPECT_FALSE(player.sees("GoldToothPanel"));
}

// Each repeat plays other seeds, so --gtest_repeat makes a soak of it.
TEST(GoldenToothScenes, EndAfterMischiefInsideThePanel) {
    static uint64_t repeats = 0;
    // The counter is static, so the first run uses seeds 1 and 2, the next in the same process 3
    // and 4. Both scenes play the same pair.
    const uint64_t firstSeed = 1 + 2 * repeats++;
    for (const char* scene : {"GameplayMain_GoldenTooth", "GameplayCareerMode_5"})
        for (const uint64_t seed : {firstSeed, firstSeed + 1}) {
            SCOPED_TRACE(toText(scene, ", seed ", seed));
            Player player({.seed = seed});
            player.load(scene);
            solve(player, [&] { return player.object("GoldToothPanel").active(); });
            // Stops here if solve never opened the panel, since the mischief would then prove
            // nothing about it.
            ASSERT_TRUE(player.object("GoldToothPanel").active());
            monkey(player, player.whim().range(5.f, 120.f));
            solve(player);
            EXPECT_FALSE(player.object("GoldToothPanel").active());
            EXPECT_TRUE(player.sees("TeethAttach")) << "the new tooth is in the mouth";
            EXPECT_THAT(player.ear().loopsPlaying(), testing::Each(testing::StartsWith("music/")));
        }
}

} // namespace
} // namespace plombix
