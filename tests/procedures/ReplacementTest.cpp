/*
 * Plays the replacement of a tooth in a career level, from the opener on the tray through plier,
 * insect, laser, tweezer and tube to the new tooth. As with the crown, playUpTo solves the level
 * up to one tool's turn and the test does the rest by hand, often with hasty or repeated input
 * that must not skip or double a step. The last test leaves the treatment and uses a plier on a
 * workbench by itself.
 */
#include "WorkshopTest.h"

namespace plombix {

namespace {

using testing::IsEmpty;

class Replacement : public WorkshopTest {
protected:
    Replacement() { player.load("GameplayCareerMode_7"); }
};

TEST_F(Replacement, TheOpenerWaitsForItsTurn) {
    player.wait(1.5f);
    Object& opener = player.object("ToothReplace_TrayTool");
    const Vec2 home = placeOf(opener);
    player.drag(home, targetNamed("ToothReplaceCollider"));
    EXPECT_THAT(placeOf(opener), IsAt(home));
    EXPECT_FALSE(player.sees("ReplacementWorkshop"));
}

TEST_F(Replacement, ADroppedToolFliesHomeAndCanBeCaughtOnTheWay) {
    Object& plier = playUpTo("Plier");
    const Vec2 home = placeOf(plier);
    bringTo(plier, {-330, 300});
    EXPECT_EQ(ringsShown(), 1);
    player.up();
    EXPECT_EQ(ringsShown(), 0);

    // After 0.2 seconds the plier is still on its way home, and a press at that point must hold it
    // there.
    player.wait(0.2f);
    const Vec2 caught = placeOf(plier);
    player.down(caught);
    player.wait(0.5f);
    EXPECT_THAT(placeOf(plier), IsAt(caught));

    player.up();
    const double flight = secondsUntil([&] { return !tween(plier).busy(); });
    // The flight home has a constant speed of 1000 units a second, so from 500 units away it takes
    // half a second.
    EXPECT_NEAR(flight, glm::distance(caught, home) / 1000, 0.04);
    EXPECT_THAT(placeOf(plier), IsAt(home));
}

TEST_F(Replacement, ThePlierPullsOnceHoweverOftenItIsPressed) {
    Object& plier = playUpTo("Plier");
    bringTo(plier, targetNamed("teethCollider"));
    // Taken before the finger lifts, because the pull counts from the grip and not from the
    // release.
    const double gripped = player.time();
    player.up();
    // Keeps tapping through most of the pull. If a tap started it again, the tooth would leave
    // later than 2.45 seconds after the grip and the breaking sound would be heard more than once.
    while (player.time() < gripped + 1.8) {
        EXPECT_FALSE(player.canPress("Insect"));
        player.tap(placeOf(plier));
    }
    EXPECT_TRUE(player.waitUntil([&] { return !player.sees("BadTooth"); }));
    EXPECT_NEAR(player.time() - gripped, 2.45, 0.08);
    player.wait(3);
    EXPECT_EQ(player.ear().timesHeard("effects/tool_break"), 1);
}

TEST_F(Replacement, OnlyATapOnTheInsectBringsTheLaserAndASecondSkipsNothing) {
    solve(player, [&] { return player.canPress("Insect"); });
    player.wait(10);
    EXPECT_FALSE(player.sees("Laser"));

    player.tap("Insect");
    player.tap("Insect");
    player.wait(2);
    EXPECT_FALSE(player.canPress("Insect"));
    EXPECT_TRUE(isDue(player.object("Laser")));
    // Had the second tap counted as a further step, the laser's turn would have been passed over
    // and the tweezer would be out.
    EXPECT_FALSE(player.sees("Tweezer"));
}

TEST_F(Replacement, AGermShrinksOnlyUnderTheLaserAndTheThirdSendsItHome) {
    Object& laser = playUpTo("Laser");
    const Vec2 home = placeOf(laser);
    const Object& green = player.object("replacement/germ_green");
    player.down(home);
    player.move(placeOf(green));
    player.wait(1);
    EXPECT_THAT(player.ear().loopsPlaying(), testing::Contains("effects/laser"));

    player.move({0, 300});
    player.wait(1);
    // One second under the beam takes the germ from full size to half, and the second spent away
    // from it changes nothing.
    EXPECT_NEAR(green.localScale.x, 0.5f, 0.03f);
    EXPECT_THAT(player.ear().loopsPlaying(), testing::Not(testing::Contains("effects/laser")));

    player.move(placeOf(green));
    // At that rate of a half per second, going from 0.5 to 0.2 takes 0.6 seconds, after which one
    // of the three rings is gone.
    EXPECT_NEAR(secondsUntil([&] { return ringsShown() == 2; }), 0.63, 0.08); // from a half to a fifth of its size
    for (const char* germ : {"replacement/germ_blue", "replacement/germ_purple"}) {
        EXPECT_THAT(placeOf(laser), IsAt(player.finger()));
        player.move(placeOf(player.object(germ)));
        player.waitUntil([&] { return player.object(germ).localScale.x == 0; }, 3);
    }
    player.wait(0.6f);
    // The finger was not lifted, so it is the third germ, not a release, that sends the laser
    // home.
    EXPECT_THAT(placeOf(laser), IsAt(home));
    EXPECT_NEAR(secondsUntil([&] { return player.object("Tweezer").active(); }), 0.9, 0.05);
}

// A child moves on as soon as a germ looks gone, so what is left too small to see must not hold the laser back.
TEST_F(Replacement, TheLaserIsDoneWhenNoGermCanBeSeen) {
    Object& laser = playUpTo("Laser");
    for (const char* name : {"replacement/germ_green", "replacement/germ_blue", "replacement/germ_purple"}) {
        const Object& germ = player.object(name);
        // After each release the laser needs time to fly back, and can be picked up once it is
        // tagged as movable and its tween has stopped.
        ASSERT_TRUE(player.waitUntil([&] { return laser.tag == "move" && !tween(laser).busy(); }, 3)) << name;
        ASSERT_TRUE(pickUp(player, laser));
        player.glide(placeOf(germ));
        // A sixth is just under the fifth at which a germ counts as done, so each germ is left
        // while a little of it remains.
        EXPECT_TRUE(player.waitUntil([&] { return germ.localScale.x < 1 / 6.f; }, 4)) << name;
        player.up();
    }
    EXPECT_TRUE(player.waitUntil([&] { return player.object("Tweezer").active(); }, 3));
}

TEST_F(Replacement, TheTweezerTakesOneBitAtATimeToTheDish) {
    Object& tweezer = playUpTo("Tweezer");
    player.ear().forget();
    // Between the two lower bits, where its trigger touches both.
    const Vec2 between =
        (placeOf(player.object("replacement/bit_sweet")) + placeOf(player.object("replacement/bit_carrot"))) / 2.f;
    player.down(placeOf(tweezer));
    player.move(between + Vec2(82, -38));
    player.wait(0.1f);
    EXPECT_EQ(liveTargets("TweezerCollider").size(), 2u);
    player.up();
    // A tap while the tweezer carries its bit must not take a second one: two of the three bits
    // still wait.
    player.tap(placeOf(tweezer));
    EXPECT_EQ(liveTargets("TweezerCollider").size(), 2u);

    // The bit just taken is the tweezer's newest child, hence the last.
    const Ref<Object> bit = tweezer.child(tweezer.childCount() - 1);
    Vec2 landed{0};
    // The condition notes the bit's place on each check and stays false while the bit exists. Once
    // the bit is destroyed its Ref turns null and the wait ends, so landed holds the last place
    // seen.
    player.waitUntil([&] { return bit ? (landed = placeOf(*bit), false) : true; });
    EXPECT_LT(glm::distance(landed, placeOf(player.object("replacement/dish"))), 40);

    playUpTo("Tube");
    EXPECT_THAT(liveTargets("TweezerCollider"), IsEmpty());
    EXPECT_TRUE(player.sees("BitInDish"));
    EXPECT_EQ(player.ear().timesHeard("effects/catching_bugs"), 3);
}

TEST_F(Replacement, TheTubeHealsTheWoundAndGoesHomeAfterThreeSeconds) {
    Object& tube = playUpTo("Tube");
    const Object& tray = *tube.parent();
    bringTo(tube, targetNamed("Wound"));
    player.wait(1.2f);
    EXPECT_EQ(player.object("replacement/medicine").localScale.x, 1);
    // The tube hangs elsewhere while it works and is back under its tray after 1.2 + 1.8 = 3
    // seconds.
    EXPECT_NEAR(secondsUntil([&] { return tube.parent() == &tray; }), 1.8, 0.05);
    EXPECT_FALSE(player.sees("replacement/medicine"));
    EXPECT_FALSE(player.sees("Wound"));
}

TEST_F(Replacement, TheNewToothClosesTheWorkshopAndEndsTheLevel) {
    Object& tooth = playUpTo("NewTooth");
    bringTo(tooth, targetNamed("teethCollider"));
    player.up();
    EXPECT_THAT(placeOf(tooth), IsAt(placeOf(player.object("replacement/socket"))));
    EXPECT_NEAR(secondsUntil([&] { return !player.object("ReplacementWorkshop").active(); }), 1.4, 0.05);
    EXPECT_EQ(manager().tooth->sprite(), sprite("replacement/in_mouth_after"));
    EXPECT_FALSE(player.canPress("ToothReplace_TrayTool"));
    // Counted from the closing of the workshop, so the sound comes about 1.4 + 0.9 = 2.3 seconds
    // after the tooth is set in.
    EXPECT_NEAR(secondsUntil([&] { return player.ear().heard("effects/good_job"); }), 0.9, 0.05);
}

TEST(StandAlonePlier, ADragPlucksTheToothAndASecondChangesNothing) {
    Player player;
    player.load("Workbench");
    const Object& plier = player.object("MovingPlier");
    const Object& tooth = player.object("PluckedTooth");
    const float seated = tooth.position().y;
    // A tap without a drag must not pluck.
    player.tap("MovingPlier");
    player.wait(3);
    EXPECT_EQ(tooth.position().y, seated);

    for (int drags = 0; drags < 2; ++drags) {
        player.drag(Vec2(plier.position()), Vec2(plier.position()) - Vec2(0, 60));
        player.wait(3);
        // Both rounds expect the same height. A second pull that counted would lift the tooth to
        // 134 above its seat.
        EXPECT_NEAR(tooth.position().y, seated + 67, 1);
    }
}

} // namespace

} // namespace plombix
