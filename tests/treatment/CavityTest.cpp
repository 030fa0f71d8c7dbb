/*
 * Drills and fills the two holes of a career level, and checks that a tool at work takes no notice
 * of further contacts. The fixture brings each test to the drill's turn, and `drill` then opens a
 * hole and waits until its inner view is there. From that view the remedies are carried to their
 * target one after another.
 */
#include "TreatmentVisit.h"

namespace plombix {

namespace {

class Cavity : public TreatmentVisit {
protected:
    Cavity() {
        player.load("GameplayCareerMode_3");
        playUntilTurnOf("TeethHoleRemoveTool");
    }

    // The drill goes round the other hole.
    void drill(const std::string& hole) {
        // The hole's name is also the name of its object. `ASSERT_TRUE` needs a function that
        // returns void, and leaves only this one when it fails.
        Object& tool = player.object("TeethHoleRemoveTool");
        ASSERT_TRUE(pickUp(player, tool));
        player.glide({hole == "1" ? -300 : 300, -560});
        steer(player, tool, player.object(hole).get<Collider>().centre());
        player.up();
        player.wait(4.2f);
    }
};

TEST_F(Cavity, EachHoleOpensItsOwnViewAndOnlyTheSecondFillingEndsTheLevel) {
    for (const std::string hole : {"1", "2"}) {
        // Sounds heard stay on record, so in the second round this shows that the first filling
        // did not end the level.
        EXPECT_FALSE(player.ear().heard("effects/good_job"));
        drill(hole);
        EXPECT_TRUE(player.sees("InnerView" + hole));
        EXPECT_FALSE(player.canPress("TeethHoleRemoveTool"));
        solve(player, [&] { return !player.find(hole); });
        player.wait(0.3f);
        EXPECT_EQ(pulses("TeethHoleRemoveTool"), hole == "1");
    }
    EXPECT_TRUE(player.ear().heard("effects/good_job"));
}

TEST_F(Cavity, TheCapsuleWaitsUntilBothGermsAreGone) {
    drill("1");
    for (int dropper = 0; dropper < 2; ++dropper) {
        EXPECT_FALSE(follows("Capsule"));
        ASSERT_TRUE(carryTo("Medicine", "MedicineCollider"));
        player.wait(4.2f);
    }
    EXPECT_EQ(player.ear().timesHeard("effects/germ_squash"), 2);
    const Vec2 home = placeOf("Capsule");
    EXPECT_TRUE(follows("Capsule"));
    // `follows` has dragged the capsule away and let go, so this also checks that it found its way
    // home.
    EXPECT_LT(glm::distance(placeOf("Capsule"), home), 0.1);
}

TEST_F(Cavity, TheDrillAndTheRemediesIgnoreWhatTheyTouchWhileTheyWork) {
    // Switching the collider off and on makes a new contact with a tool that already lies on it.
    const auto touchAfresh = [&](Collider& target) {
        target.setEnabled(false);
        target.setEnabled(true);
        player.wait(0.1f);
    };
    ASSERT_TRUE(carryTo("TeethHoleRemoveTool", "BlackHoleCollider"));
    Collider& otherHole = *liveTargets("BlackHoleCollider").at(0);
    // Stretched over the whole screen, the second hole surely touches the docked drill, which
    // would use it up if it still listened.
    otherHole.size = Screen::Reference;
    player.wait(1);
    EXPECT_TRUE(otherHole.enabled());
    EXPECT_EQ(player.ear().timesHeard("effects/teeth_filling"), 1);

    player.wait(3.5f);
    for (const char* remedy : {"Medicine", "Medicine", "Capsule"}) {
        player.ear().forget();
        ASSERT_TRUE(carryTo(remedy, "MedicineCollider"));
        touchAfresh(*liveTargets("MedicineCollider").at(0));
        player.wait(4.2f);
        EXPECT_EQ(player.ear().timesHeard("effects/germ_squash"), 1) << remedy;
    }
}

} // namespace

} // namespace plombix
