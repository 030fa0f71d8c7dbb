/*
 * Checks the patient's face by the clock: which eyes show after a key, and when the head sways.
 * Both start from the same career level, the second after playing it to its end.
 */
#include "TreatmentVisit.h"
#include "treatment/face/FaceRotation.h"

namespace plombix {

namespace {

using Face = TreatmentVisit;

TEST_F(Face, PainIsForgottenAfterFourSecondsAndTheSmileThenComesAndGoes) {
    player.load("GameplayCareerMode_3");
    player.key(Key::E);
    EXPECT_TRUE(player.sees("Pain"));
    EXPECT_FALSE(player.sees("Normal"));
    // Asked for while the pain still shows, the smile has to wait out the four seconds.
    player.key(Key::W);
    EXPECT_NEAR(secondsUntil([&] { return player.sees("Happy"); }), 4, 0.05);

    const auto beams = [&] { return player.object("Happy").get<Image>().sprite().name() == "patient/1/eyes_happy"; };
    EXPECT_NEAR(secondsUntil(beams), 0.05, 0.02);
    EXPECT_NEAR(secondsUntil(std::not_fn(beams)), 1.1, 0.02);
    // With 1.1 s of beaming and 2.1 s without, one round takes 3.2 s.
    EXPECT_NEAR(secondsUntil(beams), 2.1, 0.02);
}

TEST_F(Face, TheHeadKeepsStillUntilTheEndAndThenSwaysUntilItIsStopped) {
    player.load("GameplayCareerMode_3");
    solve(player);
    Object& head = player.object("Head");
    EXPECT_LT(head.angle(), 2);
    EXPECT_TRUE(player.waitUntil([&] { return head.angle() > 9.5f; }, 1.1f));
    head.get<FaceRotation>().StopFaceAnim();
    player.wait(2);
    // Measured as the shortest turn, so that an angle just under 360 also counts as upright.
    EXPECT_NEAR(shortestTurn(head.angle(), 0), 0, 0.01);
}

} // namespace

} // namespace plombix
