/*
 * Walks through the clinic's screens and checks what is visible, pressable, heard and stored at
 * each step: splash, level start, task icons, pause, failure and settings. Many checks depend on
 * timing, so they advance the simulated clock by exact amounts or frame by frame. Returning with
 * comeBackAnotherDay() relaunches the app, which tells what is remembered in preferences from what
 * lives only as long as the app runs.
 */
#include "FrontDesk.h"
#include "classic/OpenCloseTween.h"
#include "classic/TasksIcon.h"
#include "core/MyConstants.h"

namespace plombix {
namespace {

using testing::Contains;
using testing::HasSubstr;

using ClinicScreens = FrontDesk;

TEST_F(ClinicScreens, OnlyTheFirstEntryHasASplash) {
    player.load("Dentist Game");
    player.wait(0.5f);
    EXPECT_NEAR(ui().loadingbarfill->fillAmount, 0.5f, 0.05f);
    // 3.9 seconds after loading the splash is still up; the next 0.45 take it to 4.35, by when the
    // clinic has to be there.
    player.wait(3.4f);
    EXPECT_FALSE(player.canPress("TapToStart"));
    EXPECT_FALSE(ui().clinic->active());
    player.wait(0.45f);
    EXPECT_TRUE(ui().clinic->active());

    press("Home");
    EXPECT_EQ(player.scene(), "ModeSelection");
    // Loads the scene again without a relaunch, so the app still knows that the splash has been
    // shown.
    player.load("Dentist Game");
    player.wait(0.2f);
    EXPECT_FALSE(player.sees("splashimg"));
    EXPECT_TRUE(ui().clinic->active());
    EXPECT_TRUE(player.canPress("TapToStart"));
}

// The sheet that hides the clinic while a level is made ready carries the mascot, which must be gone before the level
// shows through, or it would hang over the teeth like a ghost.
TEST_F(ClinicScreens, TheMascotLeavesBeforeTheLevelShowsThrough) {
    arrive();
    waitFor("TapToStart");
    player.tap("TapToStart");
    bool mascotShown = false;
    int framesSeeingTheLevel = 0;
    // Stops after 30 frames in which the level could be seen, or after 600 in all, so that a level
    // that never appears ends in a failed count and not in an endless loop.
    for (int frame = 0; frame < 600 && framesSeeingTheLevel < 30; ++frame) {
        player.frame();
        const bool mascot = player.sees("ui/mascot");
        mascotShown |= mascot;
        // The level counts as seen once its camera is on and the sheet has fallen below 95 percent
        // opacity.
        if (GameManager::instance->GamePlayCam->active() && ui().FadePanel->object().opacity < 0.95f) {
            EXPECT_FALSE(mascot) << "at a sheet of " << ui().FadePanel->object().opacity;
            ++framesSeeingTheLevel;
        }
    }
    // Without these two checks the test would also pass if the mascot never came or the sheet
    // never cleared.
    EXPECT_TRUE(mascotShown);
    EXPECT_EQ(framesSeeingTheLevel, 30);
}

TEST_F(ClinicScreens, TheHudCentresTheTasksWithTheirCounts) {
    for (const int level : {0, 49}) {
        store({{"level", level}});
        comeBackAnotherDay();
        beginLevel();
        const auto& tasks = game().level()._gamePlays;
        for (int i = 0; i < std::ssize(tasks); ++i) {
            // The icons are ordered by task type, not by their turn in the level, so the type
            // serves as the index.
            const Object& icon = *ui().TasksImages[static_cast<size_t>(tasks[i].type)];
            EXPECT_TRUE(player.sees(icon));
            // Icons stand 100 apart around the middle: a single one at 0, two at -50 and 50, three
            // at -100, 0 and 100.
            EXPECT_EQ(icon.localPosition.x, 100 * i - 50 * (std::ssize(tasks) - 1));
            EXPECT_EQ(icon.get<TasksIcon>().teethNoX->text, toText(tasks[i]._teeths.size(), "x"));
        }
        EXPECT_FALSE(player.sees("MenuPanel"));
    }
}

TEST_F(ClinicScreens, EveryWayOutOfThePauseLetsTimeRunAgain) {
    for (const auto& [button, scene] :
         {std::pair{"Resume", "Dentist Game"}, {"Restart", "Dentist Game"}, {"Home", "ModeSelection"}}) {
        comeBackAnotherDay();
        beginLevel();
        press("Pause");
        EXPECT_EQ(ui().clock().scale, 0);
        press(button);
        player.wait(1);
        EXPECT_EQ(player.scene(), scene);
        // Read from the app and not from the UI, because Home has left the clinic's scene by now.
        EXPECT_EQ(app().game().clock.scale, 1) << button;
        EXPECT_FALSE(player.sees("PausePanel")) << button;
    }
}

TEST_F(ClinicScreens, AFailedLevelPaysNothingAndIsOfferedAgain) {
    // Stored levels count from 0 while the screens count from 1, hence LEVEL 4 below.
    store({{"level", 3}});
    arrive();
    beginLevel();
    game().LevelFailed();
    waitFor("Restart");
    EXPECT_EQ(ui().levelNumFailed->text, "LEVEL 4 FAILED");
    EXPECT_FALSE(player.sees("gamePlayPanel"));
    // Either of the two lines may be spoken, so one of them is enough.
    EXPECT_TRUE(player.ear().heard("clinic/level_failed") || player.ear().heard("clinic/try_again"));
    press("Restart");
    waitFor("TapToStart");
    EXPECT_EQ(ui().levelText->text, "LEVEL 4");
    EXPECT_EQ(coinsShown(), "0");
}

TEST_F(ClinicScreens, SwitchesAreObeyedAndRemembered) {
    const std::map<std::string, std::string> keys{
        {"Music", "Music"}, {"Sound", "Sound"}, {"Vibration", "Vibration"}, {"Reminders", "Notification"}};
    arrive();
    EXPECT_THAT(player.ear().loopsPlaying(), testing::ElementsAre("music/clinic"));
    press("Settings");
    for (const auto& [name, key] : keys) {
        // The fallback of 1 makes a missing key count as on, so only a 0 that was really written
        // passes.
        press(name + "Off");
        EXPECT_EQ(preferences().getInt(key, 1), 0) << key;
    }
    EXPECT_THAT(player.ear().loopsPlaying(), testing::IsEmpty());

    // Clears what was heard so far; clicks from before the sound was switched off would otherwise
    // fail the check after the relaunch.
    player.ear().forget();
    comeBackAnotherDay();
    press("Settings");
    EXPECT_FALSE(player.ear().heard("clinic/click"));
    for (const auto& [name, key] : keys) {
        EXPECT_FALSE(player.canPress(name + "Off")) << key;
        // Once Sound is back on, the presses that follow can click again, which the check after
        // the loop relies on.
        press(name + "On");
        EXPECT_EQ(stored(key), 1) << key;
    }
    EXPECT_TRUE(player.ear().heard("clinic/click"));
    EXPECT_THAT(player.ear().loopsPlaying(), Contains("music/clinic"));
}

TEST_F(ClinicScreens, SettingsLeadToThePrivacyPolicyAndTheWayOut) {
    arrive();
    press("Settings");
    EXPECT_FALSE(player.canPress("TapToStart"));
    press("Privacy");
    EXPECT_THAT(service<StandIns>().phone.calls.take(), Contains(HasSubstr(MyConstants::PRIVACY_URL())));
    press("Exit");
    press("Stay");
    player.tap("Close");
    // By now the first tap has already closed the settings or is closing them; the second must not
    // reach anything that would keep the start button from coming back.
    press("Close"); // a double tap
    EXPECT_TRUE(player.canPress("TapToStart"));
}

} // namespace
} // namespace plombix
