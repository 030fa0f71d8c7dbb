/*
 * Plays the two games inside a treatment, germs on the tongue and a puzzle of a tooth, and checks
 * that each hands the turn on when it is complete. Each is reached by the hints, then tapped or
 * dragged by hand. The waits before the last germ and the last piece show that an almost finished
 * game does not close by itself.
 */
#include "TreatmentVisit.h"
#include "treatment/puzzle/PuzzleSmall.h"

namespace plombix {

namespace {

using Tongue = TreatmentVisit;

TEST_F(Tongue, EachGermCountsOnceAndTheFourthClosesTheViewAndPassesTheTurn) {
    player.load("GameplayMain_ToothReplace");
    playUntilTurnOf("MicroscopeTool");
    carryTo("MicroscopeTool", "MicroscopeCollider");
    player.wait(1);
    for (int germ = 0; germ < 3; ++germ) {
        player.tap("TongueBacteria");
        // Taps the same place again, where the germ has just been hit: six taps in all must make
        // only three squashes.
        player.tap(player.finger());
    }
    player.wait(3);
    EXPECT_EQ(player.ear().timesHeard("effects/germ_squash"), 3);
    EXPECT_FALSE(pulses("BrownDirtRemoverTool"));
    EXPECT_FALSE(player.canPress("MicroscopeTool")) << "the view covers the bar";

    player.tap("TongueBacteria");
    EXPECT_NEAR(secondsUntil([&] { return pulses("BrownDirtRemoverTool"); }), 0.97, 0.06);
    player.wait(0.9f);
    EXPECT_FALSE(player.sees("TongueScreen"));
    EXPECT_FALSE(follows("MicroscopeTool"));
    EXPECT_TRUE(follows("BrownDirtRemoverTool"));
}

using Puzzle = TreatmentVisit;

TEST_F(Puzzle, ATapOpensItOnlyAsTheNinthToolAndEitherWayTheCrackGoes) {
    for (const auto& [scene, opens] : {std::pair("GameplayMain", true), {"GameplayCareerMode_8", false}}) {
        SCOPED_TRACE(scene);
        player.load(scene);
        playUntilTurnOf("TeethPuzzleTool");
        EXPECT_TRUE(player.sees("treatment/puzzle/crack"));
        player.tap("TeethPuzzleTool");
        player.wait(1);
        EXPECT_EQ(player.sees("PuzzlePanel"), opens);
        // Plays on to the third bar, through the puzzle where it opened and past it where it did
        // not.
        solve(player, [&] { return manager().bar3->active(); });
        EXPECT_FALSE(player.sees("treatment/puzzle/crack"));
    }
}

TEST_F(Puzzle, APieceFitsOnlyItsOwnSlotAndTheEighthBringsTheThirdBar) {
    player.load("GameplayCareerMode_8");
    solve(player, [&] { return player.canPress("PuzzleSmall"); });
    player.wait(1);
    Object& piece = player.script<PuzzleSmall>().object();
    const Vec2 onHeap(piece.position());
    // Filled slots drop out of the live list, so it is asked for anew each time.
    const auto slots = [] { return liveTargets("PuzzleBig"); };
    const Collider* wrong = slots().back();
    // Piece and slot belong together by name; without this check the drop below might be a right
    // one.
    ASSERT_NE(wrong->object().name, piece.name);
    carry(player, piece, wrong->centre());
    player.wait(1);
    EXPECT_LT(glm::distance(Vec2(piece.position()), onHeap), 1);

    // With seven pieces in, a long wait must not bring the finished picture.
    solve(player, [&] { return slots().size() == 1; });
    player.wait(8);
    EXPECT_FALSE(player.sees("treatment/puzzle/finished"));
    solve(player, [&] { return slots().empty(); });
    player.wait(4);
    EXPECT_TRUE(player.sees("treatment/puzzle/finished"));
    // The finished picture comes first and the bar later: at 4 s there is no spray yet, at 6 s it
    // can be pressed.
    EXPECT_FALSE(player.sees("SprayTool"));
    player.wait(2);
    EXPECT_TRUE(player.canPress("SprayTool"));
}

} // namespace

} // namespace plombix
