/*
 * Scrubs, scrapes and lasers dirt off the teeth, and checks when a spot counts as gone and when a
 * tool is finished. `takeTheScrubber` leaves the finger down with the scrubber in hand, so its
 * callers go on with moves and lift the finger themselves. Progress is read from the live
 * colliders, from the alpha of a spot's image and from the sounds. The later tests do without the
 * scrubber and follow docked tools instead.
 */
#include "TreatmentVisit.h"
#include "treatment/dirt/BrownDirtRemoverTool.h"

namespace plombix {

namespace {

class Dirt : public TreatmentVisit {
protected:
    static constexpr const char* Scrubber = "BrownDirtRemoverTool";

    static size_t left(const char* tag) { return liveTargets(tag).size(); }

    Object& takeTheScrubber() {
        player.load("GameplayCareerMode_1");
        playUntilTurnOf(Scrubber);
        player.ear().forget();
        pickUp(player, player.object(Scrubber));
        player.wait(0.3f); // for the zoom
        return player.object(Scrubber);
    }

    // Spots that are done drop out of the live list, so its front is the next one to visit. The
    // assertion also ends the loop: a spot that will not go fails after a second instead of
    // holding the test up for good.
    void scrubUntilLeft(size_t spots) {
        while (left("BrownDirtCollider") > spots) {
            const size_t before = left("BrownDirtCollider");
            steer(player, player.object(Scrubber), liveTargets("BrownDirtCollider").front()->centre());
            ASSERT_TRUE(player.waitUntil([&] { return left("BrownDirtCollider") < before; }, 1));
        }
    }
};

TEST_F(Dirt, ABrownSpotFadesOnlyUnderTheScrubberAndGoesOnFromThere) {
    takeTheScrubber();
    const Collider& spot = *liveTargets("BrownDirtCollider").front();
    // A reference, so that later reads see the image's present alpha; `halfway` below is a copy to
    // compare it with.
    const float& alpha = spot.object().get<Image>().color.a;
    const Vec2 outside = spot.centre() + Vec2(-40, 200);
    player.move(spot.centre());
    player.wait(0.4f);
    player.move(outside);
    const float halfway = alpha;
    EXPECT_NEAR(halfway, 0.5f, 0.06f);
    player.wait(2);
    EXPECT_EQ(alpha, halfway);

    player.move(spot.centre());
    // Half the alpha went in 0.4 s, which is 1.25 a second; the 0.3 from 0.5 down to 0.2 then
    // takes 0.24 s, inside the margin.
    EXPECT_NEAR(secondsUntil([&] { return !player.sees(spot.object()); }), 0.27, 0.06); // from a half to a fifth
}

TEST_F(Dirt, TheScrubberIsDoneWhenPutDownWithSevenSpotsGoneAndLeavesNone) {
    Object& scrubber = takeTheScrubber();
    // Two spots left are one too many: after the finger lifts, the brushing sound must stop and no
    // praise may come. The second go, down to one, is enough.
    scrubUntilLeft(2);
    player.up();
    player.wait(3);
    EXPECT_FALSE(player.ear().heard("effects/done"));
    EXPECT_THAT(player.ear().loopsPlaying(), testing::Not(testing::Contains("effects/teeth_cleaning")));

    ASSERT_TRUE(pickUp(player, scrubber));
    scrubUntilLeft(1);
    player.up();
    EXPECT_NEAR(secondsUntil([&] { return player.ear().heard("effects/good_job"); }), 2, 0.1);
    EXPECT_FALSE(player.sees("BrownSpots"));
}

// A child scrubs each spot until it looks clean, and then moves on.
TEST_F(Dirt, ASpotThatNoLongerShowsIsDone) {
    Object& scrubber = takeTheScrubber();
    // Taken once before the scrubbing, so that the indices stay put while the live list shrinks.
    const auto spots = liveTargets("BrownDirtCollider");
    for (int spot = 0; spot < BrownDirtRemoverTool::EnoughSpots; ++spot) {
        const float& alpha = spots.at(spot)->object().get<Image>().color.a;
        steer(player, scrubber, spots.at(spot)->centre());
        ASSERT_TRUE(player.waitUntil([&] { return alpha < 1 / 6.f; }, 2)) << spot;
    }
    player.up();
    EXPECT_TRUE(player.waitUntil([&] { return player.ear().heard("effects/good_job"); }, 4));
}

TEST_F(Dirt, TheEighthSpotTakesTheScrubberOutOfTheHandAndFinishesOnce) {
    const Object& scrubber = takeTheScrubber();
    scrubUntilLeft(0);
    player.glide(Vec2(0));
    player.wait(0.5f);
    // The finger is still down in the middle of the screen, so a tool this low has left it and
    // gone home.
    EXPECT_LT(scrubber.position().y, -450);
    player.up();
    // Long enough for a second praise to be heard, should lifting the finger finish the work
    // again.
    player.wait(5);
    EXPECT_EQ(player.ear().timesHeard("effects/good_job"), 1);
}

TEST_F(Dirt, ScraperDecoyAndLaserHandOverInTurnAndEachWorksWithItsTipOnTheSpot) {
    player.load("GameplayCareerMode_4");
    player.wait(2);
    EXPECT_FALSE(follows("YellowDirtTool2"));
    // Drags the tool by finger to the last live target and lets go. A docked tool becomes a child
    // of its spot, hence the look at the parent's tag. `drawnTip` is in the tool's own
    // coordinates; the world matrix turns it into a place that must lie within 20 units of the
    // spot.
    const auto work = [&](const char* tool, const char* tag, Vec2 drawnTip) {
        player.down(*player.pressPoint(player.object(tool)));
        player.glide(liveTargets(tag).back()->centre()); // the finger itself, as the hint shows it
        player.wait(0.1f);
        player.up();
        const Object& object = player.object(tool);
        ASSERT_EQ(object.parent()->tag, tag);
        const Vec2 tip = transformed(object.worldMatrix(), drawnTip);
        EXPECT_LT(glm::distance(tip, Vec2(object.parent()->position())), 20);
    };

    for (const size_t spotsLeft : {2, 1, 0}) {
        work("GreenDirtTool", "GreenDirt", {0, 180});
        player.wait(4);
        EXPECT_EQ(left("GreenDirt"), spotsLeft);
    }
    EXPECT_FALSE(player.sees("GreenDirtTool"));

    work("YellowDirtTool2", "YellowDirt", {-130, 90});
    EXPECT_FALSE(follows("YellowDirtTool"));
    // Called for its wait and its built-in check; the seconds themselves do not matter here.
    secondsUntil([&] { return !player.sees("YellowDirtTool2"); });
    EXPECT_TRUE(player.ear().heard("effects/tool_break"));
    EXPECT_EQ(left("YellowDirt"), 3);

    // One round for each spot that the decoy left. The microscope and the suction must hold back
    // until the third is done.
    for (int spot = 0; spot < 3; ++spot) {
        EXPECT_FALSE(player.sees("MicroscopeTool"));
        player.wait(1);
        work("YellowDirtTool", "YellowDirt", {26, 73});
        EXPECT_FALSE(follows("WaterMouthTool"));
        player.wait(3);
    }
    EXPECT_TRUE(player.canPress("MicroscopeTool"));
    EXPECT_TRUE(follows("WaterMouthTool"));
    player.wait(1);
    EXPECT_FALSE(player.sees("Sparkles"));
}

TEST_F(Dirt, AFingerThatStaysDownDoesNotFetchTheScraperBackAfterItsWork) {
    player.load("GameplayCareerMode_4");
    player.wait(2);
    Object& scraper = player.object("GreenDirtTool");
    pickUp(player, scraper);
    steer(player, scraper, liveTargets("GreenDirt").front()->centre());
    // The steering ended when the scraper docked, but the finger has not been lifted and stays
    // down through the whole work.
    player.wait(4);
    player.glide(Vec2(0));
    EXPECT_LT(scraper.position().y, -450);
    player.up();
    player.wait(1);
    EXPECT_TRUE(follows("GreenDirtTool"));
}

} // namespace

} // namespace plombix
