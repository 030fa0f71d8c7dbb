/*
 * Runs scripts in a small game and compares the events they note with the expected order. Probe
 * records callbacks, named messages and routine steps in one list. The fixture lets one frame
 * create and start the probe and then clears the list, so a test sees just what came after.
 */
#include "support/Player.h"

#include <gmock/gmock.h>

namespace plombix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Probe : Script {
    std::vector<std::string> events;

    Probe() { answers("Ping", &Probe::Ping); }

    void Ping() { events.push_back("ping"); }
    void onCreate() override { events.push_back("create"); }
    void onStart() override { events.push_back("start"); }
    void onDisable() override { events.push_back("disable"); }

    Routine note(Wait wait, std::string event) {
        co_await wait;
        events.push_back(event);
    }

    Routine twoSteps() {
        co_await note(seconds(0.5f), "inner");
        co_await note(seconds(0.5f), "outer");
    }

    Routine hideSelf() {
        object().setActive(false);
        events.push_back("still running");
        co_await note(nextFrame(), "too far");
    }
};

struct Scripts : testing::Test {
    Player player{
        {.scenes = {{"First", [](Scene& scene) { scene.add("Probe").attach<Probe>(); }}, {"Second", [](Scene&) {}}}}};
    // The comma runs one frame first, since the scene and its probe do not exist before it; player
    // must stay declared above probe.
    Probe& probe = (player.frame(), player.script<Probe>());

    void SetUp() override { probe.events.clear(); }
};

TEST_F(Scripts, AHiddenOneStartsWhenItIsFirstShown) {
    Object& panel = scenes().current().add("Panel").setActive(false);
    Probe& hidden = panel.attach<Probe>();
    player.wait(1);
    EXPECT_THAT(hidden.events, ElementsAre());
    panel.setActive(true);
    player.frame();
    panel.setActive(false).setActive(true);
    player.frame();
    EXPECT_THAT(hidden.events, ElementsAre("create", "start", "disable"));
}

TEST_F(Scripts, WaitsTakeWholeFramesAndOnlyRealOnesRunInAPause) {
    probe.start(probe.twoSteps());
    // After 59 frames the second half-second wait is one frame short, and it stays so through the
    // pause at time scale 0, while the real second runs out.
    player.wait(59 * FrameTime);
    EXPECT_THAT(probe.events, ElementsAre("inner"));
    setTimeScale(0);
    probe.start(probe.note(realSeconds(1), "real"));
    player.wait(2);
    setTimeScale(1);
    player.frame();
    EXPECT_THAT(probe.events, ElementsAre("inner", "real", "outer"));
}

TEST_F(Scripts, DeactivationEndsRoutinesAndCallsButLetsTheCurrentStepFinish) {
    probe.start(probe.twoSteps());
    probe.callEvery("Ping", 0.1f, 0.1f);
    probe.start(probe.hideSelf());
    // Showing the object again at once does not bring back the routine or the repeating call:
    // neither inner nor ping follows in 2 seconds.
    probe.object().setActive(true);
    player.wait(2);
    EXPECT_THAT(probe.events, ElementsAre("disable", "still running"));
}

TEST_F(Scripts, ARoutineRunningOnAnotherScriptEndsWithItsOwn) {
    const Ref<Probe> other = scenes().current().add("Other").attach<Probe>();
    probe.start(other->twoSteps());
    other->object().destroy();
    EXPECT_TRUE(other);
    player.wait(2);
    EXPECT_FALSE(other);
    EXPECT_THAT([&] { other->Ping(); }, ThrowsMessage<EngineError>(HasSubstr("Probe")));
}

TEST_F(Scripts, ANameWithNoReceiverIsAnError) {
    probe.object().send("Ping");
    // The missing receiver is not reported here but by the next frame, which still delivers the
    // Ping sent before it.
    probe.object().send("Pong");
    EXPECT_THAT([&] { player.frame(); }, ThrowsMessage<std::exception>(HasSubstr("Pong")));
    probe.callLater("Pang", 0.1f);
    EXPECT_THAT([&] { player.wait(1); }, ThrowsMessage<std::exception>(HasSubstr("Pang")));
    EXPECT_THAT(probe.events, ElementsAre("ping"));
}

TEST_F(Scripts, OnlyWhatIsKeptOutlivesASceneAndAHeldSceneWaits) {
    const Ref<Object> passing = scenes().current().add("Passing");
    probe.object().keepAcrossScenes();
    probe.start(probe.twoSteps());
    scenes().loadHeld("Second");
    // The routine needs 1 second and the two waits give 1.4: inner falls in the first scene and
    // outer in the second, so the routine survived the change.
    player.wait(0.7f);
    EXPECT_EQ(player.scene(), "First");
    scenes().releaseHeld();
    player.wait(0.7f);
    EXPECT_EQ(player.scene(), "Second");
    EXPECT_FALSE(passing);
    EXPECT_THAT(probe.events, ElementsAre("inner", "outer"));
}

TEST_F(Scripts, TheGameStandsStillOutOfFocusAndWhileCovered) {
    Probe& card = app().system().root().add("Card").attach<Probe>();
    probe.callLater("Ping", 0.5f);
    // Neither the second without focus nor the one covered counts towards the probe's half second.
    // The card hangs under the system root, which runs on while covered.
    player.focus(false);
    player.wait(1);
    app().setCovered(true);
    player.focus(true);
    card.callLater("Ping", 0.5f);
    player.wait(1);
    EXPECT_THAT(probe.events, ElementsAre());
    EXPECT_THAT(card.events, ElementsAre("create", "start", "ping"));
    app().setCovered(false);
    player.wait(1);
    EXPECT_THAT(probe.events, ElementsAre("ping"));
}

} // namespace
} // namespace plombix
