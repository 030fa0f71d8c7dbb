/*
 * Checks that the game clock stands still while a pause or exit question is open and runs again
 * once it is answered, even when answers come early, twice or at random. Most tests start from the
 * title screen, which the Menus constructor has already reached. The choice of input sets the
 * timing: press waits until a button has come to rest, while player.tap, down and key act at once.
 * The last test assembles its controls in an empty scene instead.
 */
#include "Menus.h"
#include "core/SoundController.h"
#include "scenes/menus/Interruptions.h"
#include "scenes/pieces/Sounds.h"
#include "support/EmptyScene.h"

namespace plombix {

namespace {

using Interruption = Menus;

TEST_F(Interruption, PauseStopsTheGameUntilResume) {
    player.load("GameplayCareerMode_1");
    press({"Pause"});
    player.wait(0.2f);
    // The clock does not stop with the press: at 0.2 s it still runs, and by 5.2 s it stands.
    EXPECT_TRUE(timeRuns());
    player.wait(5);
    EXPECT_FALSE(timeRuns());
    press({"Resume"});
    EXPECT_TRUE(timeRuns());
    // Leaving by Home has to restart the clock as Resume does, or the next scene would open
    // frozen.
    press({"Pause", "Home"});
    EXPECT_EQ(player.scene(), "SelectionScreen");
    EXPECT_TRUE(timeRuns());
}

TEST_F(Interruption, APauseHushesAToolAtWorkButNotTheMusic) {
    player.load("GameplayCommon");
    sound().PlayHeartbeatSound();
    press({"Pause"});
    player.wait(0.5f);
    EXPECT_EQ(sound()._heartbeat->volume, 0);
    EXPECT_EQ(sound()._bgMusic->volume, 1);
    press({"Resume"});
    player.frame();
    EXPECT_EQ(sound()._heartbeat->volume, 1);
}

TEST_F(Interruption, APauseThatIsAnsweredWhileItOpensDoesNotFreezeTheGame) {
    for (const char* answer : {"Resume", "Home"}) {
        player.load("GameplayCareerMode_1");
        press({"Pause"});
        // Falls in the gap before the clock stops, which the ASSERT below confirms. press would be
        // too slow here, since its 0.6 s of rest would let the popup finish opening.
        player.wait(0.24f);
        player.down(Vec2(player.object(answer).position()));
        player.up();
        ASSERT_TRUE(timeRuns());
        // Gives a stop that was still due when the answer came time to strike.
        player.wait(2);
        EXPECT_TRUE(timeRuns()) << answer;
        EXPECT_FALSE(player.sees("PausePopup"));
    }
}

TEST_F(Interruption, TheBackKeyAsksOnceAndNoResumesASecondLater) {
    player.wait(2);
    player.key(Key::Escape);
    player.key(Key::Escape);
    EXPECT_FALSE(timeRuns());
    press({"Stay"});
    // The resume is due one second after Stay, so at 0.8 s the clock must still stand.
    player.wait(0.8f);
    EXPECT_FALSE(timeRuns());
    EXPECT_TRUE(player.canPress("Play")); // the closed panel takes no hits

    player.key(Key::Escape); // before the first No has taken effect
    // By now 2.8 s have gone since the first Stay. A clock still at rest shows that the new
    // question cancelled the resume due from the old one.
    player.wait(2);
    EXPECT_FALSE(timeRuns());
    press({"Stay"});
    player.wait(1.1f);
    EXPECT_TRUE(timeRuns());

    player.key(Key::Escape);
    press({"Quit"});
    EXPECT_TRUE(app().quitting());
}

TEST_F(Interruption, TheBackKeysNoResumesEvenUnderAPauseAndLeavesNothingBehind) {
    player.load("GameplayCareerMode_1");
    press({"Pause"});
    player.wait(1);
    player.key(Key::Escape);
    press({"Stay"});
    player.wait(1.1f);
    // The back key's question restarts the clock without regard to the pause popup still on
    // screen.
    EXPECT_TRUE(timeRuns());
    EXPECT_TRUE(player.sees("PausePopup"));

    player.load("MainMenu"); // with the pause never answered
    press({"ExitButton"});
    player.wait(0.1f);
    EXPECT_FALSE(timeRuns());
    press({"Stay"});
    // Unlike the back key's question, the one behind ExitButton resumes at once, so no wait stands
    // between.
    EXPECT_TRUE(timeRuns());
    press({"ExitButton", "Quit"});
    EXPECT_TRUE(app().quitting());
}

// Taps and the back key at random, as fast as fingers go, through whatever scenes they lead to.
TEST_F(Interruption, NoFumblingLeavesTimeStoppedWithNothingToAnswer) {
    Random& whim = player.whim();
    for (const char* scene : {"MainMenu", "ModeSelection", "SelectionScreen", "PatientCarousel", "GameplayCommon"})
        for (int round = 0; round < 4; ++round) {
            player.load(scene);
            for (int touches = whim.range(5, 60); touches > 0 && player.scene() != "Dentist Game"; --touches) {
                std::vector<Vec2> points;
                app().game().root().forEach([&](Object& object) {
                    // A button counts only if a touch at its own centre would reach it, which
                    // leaves out covered ones. Quit is excluded because quitting would fail the
                    // final check.
                    if (object.active() && object.find<Button>() && object.name != "Quit")
                        if (const Vec2 at(object.position()); pointer().targetAt(at) == &object)
                            points.push_back(at);
                });
                // With nothing to tap, the back key is the one input left, and points must not be
                // indexed while empty.
                if (points.empty() || whim.range(0, 8) == 0) {
                    player.key(Key::Escape);
                } else {
                    player.down(points[whim.range(0, static_cast<int>(points.size()))]);
                    player.up();
                }
                player.wait(whim.range(0.f, 0.4f));
            }
            // Each wait outlasts the one second that a resume may be delayed, so clearTheWay meets
            // a settled screen.
            for (int i = 0; i < 6; ++i) {
                player.wait(1.1f);
                clearTheWay(player);
            }
            ASSERT_TRUE(timeRuns() && !app().quitting()) << scene << ", round " << round << ", in " << player.scene();
        }
}

using ExitPopup = EmptyScene;

TEST_F(ExitPopup, ClosesOverAPauseWithoutResuming) {
    soundController(scene);
    pauseControls(scene);
    exitControls(scene, {-320, 470}, true);
    player.frame();
    player.tap("Pause");
    player.wait(0.5f);
    Object& button = player.object("ExitButton"); // no shipped scene shows it above a pause
    button.layer = Layer::Dialog;
    button.raised = true;
    // The layer, the raised flag and this order together put the exit button where a tap can reach
    // it over the pause popup.
    player.object("ExitControls").bringToFront();
    player.tap("ExitButton");
    player.wait(0.3f);
    player.tap("Stay");
    player.wait(0.6f);
    // Closing this popup must leave the pause in force; only Resume sets the scale back to 1.
    EXPECT_EQ(app().game().clock.scale, 0);
    player.tap("Resume");
    EXPECT_EQ(app().game().clock.scale, 1);
}

} // namespace

} // namespace plombix
