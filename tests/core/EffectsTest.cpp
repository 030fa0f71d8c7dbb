/*
 * Runs timed screen effects in an empty scene and checks where they stand after a given wait. A
 * test sets a component's public fields, lets the simulated player run the clock, then reads the
 * object back. The waits are matched to the effects' own speeds, so changing one side means
 * changing the other.
 */
#include "core/LOADING_Tolvanic.h"
#include "core/PlayITween.h"
#include "core/decor/EyeBlinkCanvas.h"
#include "core/decor/SpinnerController.h"
#include "scenes/pieces/Widgets.h"
#include "support/EmptyScene.h"

namespace plombix {
namespace {

using Effects = EmptyScene;

TEST_F(Effects, ABlackOutGoesDarkInAPauseButClearsOnlyInGameTime) {
    Fade& fade = screenFade(scene);
    const Image& veil = fade.get<Image>();
    player.wait(1.5f); // the scene's own fade is not over yet, and must not cut this one short
    fade.FadeInFadeOut();
    player.wait(0.7f);
    setTimeScale(0);
    // Far longer than the fade takes, yet the veil must still be up at the end: the darkening goes
    // on at time scale 0, while the clearing waits for the scale to return to 1.
    player.wait(5);
    EXPECT_TRUE(veil.enabled());
    EXPECT_EQ(veil.fade(), 1);
    setTimeScale(1);
    player.wait(1.6f);
    EXPECT_FALSE(player.sees(fade.object()));
}

TEST_F(Effects, StarsTwinkleEvenWhenThereIsOnlyOne) {
    Object& star = scene.add("Star").setScale(0);
    // An empty list of stars has to get through the same frames without trouble.
    scene.add("None").attach<LOADING_Tolvanic>();
    scene.add("One").attach<LOADING_Tolvanic>().stars = {star};
    player.wait(1.1f);
    EXPECT_EQ(star.localScale.x, 1);
}

TEST_F(Effects, AConfiguredTweenReplaysFromItsStartAndReversesWithoutItsCallback) {
    Object& card = scene.add("Card", {10, 0});
    int arrivals = 0;
    auto& slide = card.attach<PlayITween>();
    slide.callType = PlayITween::CallType::Activated;
    slide.playFromInitialValues = true;
    slide.tweenValue = {210, 0, 0};
    slide.durationType = PlayITween::DurationType::speed;
    slide.duration = 100;
    slide.callbackTrigger = PlayITween::CallbackTrigger::oncomplete;
    slide.eventCallbacks = {[&] { ++arrivals; }};
    player.wait(1);
    // Switching off and on starts the slide over. At 100 units a second it is at 110 after one
    // second, goes back to 10 and is at 110 again; without the restart it would be at 210.
    card.setActive(false).setActive(true);
    player.wait(1);
    EXPECT_NEAR(card.localPosition.x, 110, 0.1);
    player.wait(1);
    slide.PlayTweenReverse();
    player.wait(2);
    EXPECT_EQ(card.localPosition.x, 10);
    // The one arrival is the forward one at 210; the end of the way back adds none.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Effects, EyesBlinkAgainAfterTheFaceWasHidden) {
    Image& lids = scene.add("Lids").attach<Image>(Vec2(50), White);
    lids.setEnabled(false);
    lids.object().attach<EyeBlinkCanvas>();
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_TRUE(player.waitUntil([&] { return lids.enabled(); }, 0.2f));
        EXPECT_TRUE(player.waitUntil([&] { return !lids.enabled(); }, 0.15f));
        // Hiding comes right after a blink, so the second round shows that the blinking starts
        // afresh with the object.
        lids.object().setActive(false).setActive(true);
    }
}

TEST_F(Effects, ASwipeEitherWaySpinsTheWheelUntilItRunsDown) {
    auto& spinner = scene.add("Spinner").attach<SpinnerController>();
    spinner.spinnerGO = spinner.object();
    player.drag({300, 0}, {-300, 0});
    EXPECT_GT(spinner.speed, 300);
    player.wait(6);
    EXPECT_EQ(spinner.speed, 0);
}

} // namespace
} // namespace plombix
