/*
 * Walks the player through the game's dialogs and checks what is on screen, how fast the game
 * clock runs and which calls go out. The DialogsIn tests run once in a portrait and once in a
 * landscape window and look for the variant that suits it; the others need no particular shape.
 * Dialogs that hold the game up change app().game().clock.scale, which has to be back at 1 after
 * they close. The last test covers the advert break timer, which follows that game time.
 */
#include "monetisation/AdvertPlayer.h"
#include "monetisation/ConsentScript.h"

namespace plombix {

namespace {

using namespace testing;

// The variant is both the name of the object expected on screen and the ending of the test's name,
// so it has to be a plain alphanumeric word.
struct Window {
    const char* variant;
    Vec2 pixels;
};

class DialogsIn : public TestWithParam<Window> {
protected:
    void press(const std::string& button) {
        player.wait(0.5f);
        player.tap(button);
    }

    // The window size is fixed when the player is built, and each test gets a new fixture, so no
    // dialog state passes from one window to the other.
    AdvertPlayer player{{.pixels = GetParam().pixels}};
};
INSTANTIATE_TEST_SUITE_P(, DialogsIn, Values(Window{"Portrait", {800, 1280}}, Window{"Landscape", {1280, 800}}),
                         [](const auto& window) { return window.param.variant; });

TEST_P(DialogsIn, NoInternetHoldsTheGameUpUntilARetryFindsTheNetwork) {
    player.serve(placements(Network::Mediating, R"({"Configs": {"Config": {"SDKEnableNoInternetCheck": true}}})"));
    player.openSamples();
    player.services().phone.online = false;
    bool answered = false;
    // Both callbacks set the same flag, so neither success nor failure may be reported while the
    // dialog is still open.
    zarvento().showRewardedVideoAds(
        Placeholders::Reward, [&] { answered = true; }, [&] { answered = true; });
    press("Retry");
    EXPECT_TRUE(player.sees(GetParam().variant));
    EXPECT_FLOAT_EQ(app().game().clock.scale, 0.1f);
    EXPECT_FALSE(answered || player.canPress("Banner"));

    player.services().phone.online = true;
    press("Retry");
    EXPECT_FALSE(player.sees("NoInternetDialog"));
    EXPECT_EQ(app().game().clock.scale, 1);

    player.services().phone.online = false;
    press("Banner");
    press("Quit");
    EXPECT_TRUE(app().quitting());
    // Retry was pressed twice and the dialog came up twice, yet each has one event here. The
    // second Retry succeeded and shows no toast.
    EXPECT_THAT(player.calls({"analytics", "device"}),
                ElementsAre("analytics.event NoInternetConnection",
                            "device.toast Rewarded Videos are Not Available. Check your Internet Connection.",
                            "analytics.event RetryInternetCheck",
                            "device.toast Please Check Your Internet Connection Before Retrying.",
                            "analytics.event AppQuitNoInternet"));
}

TEST_P(DialogsIn, OnlyASubmittedRatingCountsAndOnlyAGoodOneReachesTheStore) {
    const std::vector<std::string> reports{"analytics", "store"};
    player.openSamples();
    // Closing throws the five stars away, and the reopened dialog does not remember them:
    // submitting without a new star reports nothing.
    for (const char* button : {"Rate us", "Star 5", "CloseRating", "Rate us", "SubmitRating"})
        press(button);
    EXPECT_THAT(player.calls(reports), IsEmpty());

    // The star tapped last counts, so going from 5 back to 3 makes this a bad rating. Once it is
    // submitted, "Rate us" no longer opens the dialog.
    for (const char* button : {"Rate us", "Star 5", "Star 3"})
        press(button);
    EXPECT_TRUE(player.sees(GetParam().variant));
    EXPECT_TRUE(player.object("Star 3").child(0).active());
    EXPECT_FALSE(player.object("Star 4").child(0).active());
    press("SubmitRating");
    press("Rate us");
    EXPECT_FALSE(player.sees("RateUsDialog"));
    EXPECT_THAT(player.calls(reports),
                ElementsAre("analytics.event UserRatedInGame", "analytics.event BadRatingGiven"));

    // Setting the value to 0 lets the dialog open again. Four stars are already enough for a good
    // rating, so the border lies between 3 and 4.
    zarvento().setUserReviewValue(0);
    for (const char* button : {"Rate us", "Star 4", "SubmitRating"})
        press(button);
    player.wait(1);
    zarvento().openReviewDialogByGoogle(); // the store's flow is good for once
    player.wait(1);
    EXPECT_THAT(player.calls(reports), ElementsAre("analytics.event UserRatedInGame", "analytics.event GoodRatingGiven",
                                                   "store.launchReview 1", "analytics.event inAppReviewDialogShown"));
}

TEST_P(DialogsIn, TheTrackingPanelsSuitTheScreenAndClose) {
    player.load("ZV_MainMenu");
    for (const char* button : {"Tracking dialog", "Tracking notice"}) {
        press(button);
        EXPECT_TRUE(player.sees(GetParam().variant));
        press("OK");
        EXPECT_FALSE(player.sees(GetParam().variant));
    }
    // Two panels were shown and confirmed, but only one of them leads to a consent request.
    EXPECT_THAT(player.calls({"consent.ask"}), SizeIs(1));
}

TEST(FirstRunQuestion, StopsTheGameUntilAnsweredAndComesBackOnlyAfterLater) {
    struct Case {
        std::vector<std::string> buttons;
        bool agreed;
        bool asksAgain;
    };
    // "No" and "Later" both leave the consent false; the difference shows after the relaunch, when
    // only a plain "Later" brings the question back. Reading the policy before "Later" is enough
    // to stop it. That last row is also the one with two buttons, so size() - 1 expects one opened
    // link there and none elsewhere.
    for (const Case& answer : std::vector<Case>{{{"ConsentYes"}, true, false},
                                                {{"ConsentNo"}, false, false},
                                                {{"ConsentLater"}, false, true},
                                                {{"PrivacyPolicy", "ConsentLater"}, false, false}}) {
        SCOPED_TRACE(answer.buttons.front());
        AdvertPlayer player;
        ASSERT_TRUE(player.reachesMenu());
        player.wait(1);
        EXPECT_EQ(app().game().clock.scale, 0);
        for (const std::string& button : answer.buttons)
            player.tap(button);
        EXPECT_EQ(app().game().clock.scale, 1);
        EXPECT_EQ(ConsentScript::getuserconsent(), answer.agreed);
        EXPECT_THAT(player.calls({"device.openLink https://example.org/"}), SizeIs(answer.buttons.size() - 1));

        player.relaunch();
        ASSERT_TRUE(player.reachesMenu());
        EXPECT_EQ(player.sees("ConsentDialog"), answer.asksAgain);
    }
}

TEST(Initialisation, ReportsTheVersionAndRunsTheStoresFlowsOnce) {
    AdvertPlayer player;
    player.serve(placements(Network::Mediating, R"({"Configs": {"Config": {"SDKEnableQualityControl": true}}})"));
    player.load("SampleSceneForAds");
    // The second tap must add nothing: each call below is expected once.
    player.tap("Initialise");
    player.tap("Initialise");
    player.wait(1);
    EXPECT_THAT(player.calls({"device.quality", "store", "analytics.event SDKInfo"}),
                ElementsAre("device.qualityControl create", "device.qualityControl start", "store.prepareReview",
                            "analytics.event SDKInfo Version=Zarventos_4.3", "store.checkForUpdate",
                            "store.startUpdate allowAssetPackDeletion=false", "store.completeUpdate"));
}

TEST(AdBreak, RepeatsInGameTimeUntilItIsStopped) {
    AdvertPlayer player;
    player.serve(
        placements(Network::Mediating, R"({"Configs": {"Config": {"SDKEnableAdBreak": true, "SDKAdBreakTimer": 4}}})"));
    player.openSamples();
    int breaks = 0;
    zarvento().setAdBreakCallBack([&] { ++breaks; }, false);
    // With a timer of 4, breaks fall at 4 and 8 within these 9 seconds. The 9 at time scale 0 add
    // none, nor do the 9 after the stop.
    player.wait(9);
    setTimeScale(0);
    player.wait(9);
    setTimeScale(1);
    zarvento().stopAdBreakLogic();
    player.wait(9);
    EXPECT_EQ(breaks, 2);

    // With true as the second argument the same 9 seconds bring one break, not two.
    zarvento().setAdBreakCallBack([&] { ++breaks; }, true);
    player.wait(9);
    EXPECT_EQ(breaks, 3);
}

} // namespace

} // namespace plombix
