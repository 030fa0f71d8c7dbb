/*
 * Plays the crown treatment of a career level tool by tool and checks what each changes on the
 * tooth, how long it takes and when a tool refuses to be moved. Each test lets playUpTo solve the
 * level as far as one tool's turn, then moves that tool by hand. The times are measured in the
 * game's own seconds, so waits and tolerances belong together.
 */
#include "WorkshopTest.h"

namespace plombix {

namespace {

class Crown : public WorkshopTest {
protected:
    Crown() { player.load("GameplayCareerMode_6"); }
};

TEST_F(Crown, TheOpenerStaysPutOutOfTurnAndWhileASideToolWorks) {
    Object& opener = player.object("TeethCrownTool");
    const Vec2 home = placeOf(opener);
    player.wait(1.5f);
    player.drag(home, targetNamed("TeethCrownCollider"));
    EXPECT_THAT(placeOf(opener), IsAt(home));

    playUpTo("TeethCrownTool");
    player.wait(1);
    // The oxygen is now at work on its own target, which blocks the opener although its turn has
    // come. Twelve seconds later the same drag succeeds.
    ASSERT_TRUE(
        carry(player, player.object("CylinderOxygenTool"), liveTargets("OxygenCylinderCollider").at(0)->centre()));
    player.drag(home, targetNamed("TeethCrownCollider"));
    EXPECT_FALSE(player.sees("CrownWorkshop"));

    player.wait(12);
    player.drag(home, targetNamed("TeethCrownCollider"));
    player.wait(0.5f);
    EXPECT_TRUE(player.sees("CrownWorkshop"));
    EXPECT_FALSE(player.sees(opener));
}

TEST_F(Crown, ADroppedToolCanBeTakenUpAgainAfterHalfASecond) {
    Object& marker = playUpTo("Marker");
    const Vec2 home = placeOf(marker);
    const Vec2 aside{300, -300};
    player.drag(home, aside);
    player.wait(0.4f);
    EXPECT_THAT(placeOf(marker), IsAt(home));

    // Only 0.4 seconds have passed since the drop, so this press is refused, and moving the finger
    // must not take the marker along.
    player.down(home); // too soon
    player.move(aside);
    EXPECT_THAT(placeOf(marker), IsAt(home));
    player.up();

    // 0.4 + 0.1 makes the half second after which the marker can be taken up again.
    player.wait(0.1f);
    bringTo(marker, aside);
    player.wait(1);
    EXPECT_THAT(placeOf(marker), IsAt(aside));
    EXPECT_TRUE(player.sees(marker.child(0))) << "the refused drag put the held picture away";
    EXPECT_EQ(ringsShown(), 1);
}

TEST_F(Crown, DirtWearsAwayAndTheRemoverStaysUntilAllIsClean) {
    Object& remover = playUpTo("DirtRemover");
    const Collider& patch = *liveTargets("dirt").front();
    player.down(placeOf(remover));
    // Slightly off the centre, as touching the patch is enough.
    player.move(patch.centre() + Vec2(0, 20));
    EXPECT_NEAR(secondsUntil([&] { return !patch.running(); }), 0.35, 0.04); // sixteen steps of contact
    player.up();
    EXPECT_FALSE(player.sees(patch.object()));

    player.wait(3);
    bringTo(remover, {300, -300});
    EXPECT_EQ(ringsShown(), 3) << "the clean place is marked no more";
    player.up();
    playUpTo("Marker");
    EXPECT_FALSE(player.sees("dirt"));
    EXPECT_FALSE(player.sees(remover));
}

TEST_F(Crown, EachToolChangesTheToothAndTheBraceEndsTheLevel) {
    // This reference is kept through the whole test, so that the line can be watched from empty
    // under the marker to nearly full by the laser's turn.
    const Image& line = player.object("MarkerLine").get<Image>();
    playUpTo("Marker");
    EXPECT_EQ(line.fillAmount, 0);
    playUpTo("CuttingLaser");
    EXPECT_GT(line.fillAmount, 0.95f);
    EXPECT_TRUE(player.sees("ToothTop"));
    playUpTo("Glue");
    EXPECT_FALSE(player.sees("ToothTop") || player.sees("MarkerLine"));
    EXPECT_THAT(player.ear().loopsPlaying(), testing::Not(testing::Contains("effects/laser")));
    playUpTo("Crown");
    EXPECT_EQ(player.object("GlueBlob").localScale.x, 1);
    EXPECT_FALSE(player.sees("FittedCrown"));
    Object& brace = playUpTo("Brace");
    EXPECT_TRUE(player.sees("FittedCrown"));

    bringTo(brace, targetNamed("BraceCollider"));
    EXPECT_EQ(manager().tooth->sprite(), sprite("crown/in_mouth_after"));
    // The workshop closes 1.3 seconds after the brace touches, and the level's closing sound
    // follows a second later, about 2.3 in all. The second count starts where the first one
    // stopped.
    EXPECT_NEAR(secondsUntil([&] { return !player.object("CrownWorkshop").active(); }), 1.3, 0.05);
    EXPECT_NEAR(secondsUntil([&] { return player.ear().heard("effects/good_job"); }), 1, 0.05);
}

} // namespace

} // namespace plombix
