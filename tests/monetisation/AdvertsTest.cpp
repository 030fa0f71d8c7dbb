/*
 * Checks when adverts may be shown, what a video pays, and how failed loads are repeated. Tests in
 * AdvertsOn run once for each network; the others fix a network or use the shipped configuration.
 * A test sets failing steps and serves its placements before openSamples, because the first
 * adverts are loaded on that way. Results are read from the card on screen, from Outcome's
 * counters and from the recorded calls, which each reading empties.
 */
#include "monetisation/AdvertPlayer.h"
#include "monetisation/AdvertismentWrapper.h"

namespace plombix {

namespace {

using namespace testing;

// Counts how a rewarded advert ends.
struct Outcome {
    // Both counters are needed, as some endings must report neither a reward nor a failure.
    int rewards = 0;
    int failures = 0;

    // The callbacks hold a pointer to this Outcome, so it must stay in place for as long as one
    // may be called.
    Callback onReward() {
        return [this] { ++rewards; };
    }
    Callback onFailure() {
        return [this] { ++failures; };
    }
};

// The whole seconds between the next calls that begin so.
std::vector<long> gapsBetween(AdvertPlayer& player, const std::string& call, int count) {
    std::vector<long> gaps;
    // The time is taken again after each call, so each gap runs from the previous one. A call that
    // does not come within 100 s yields a gap of 100 instead of a hang.
    for (double last = player.time(); std::ssize(gaps) < count; last = player.time()) {
        player.waitUntil([&] { return !player.calls({call}).empty(); }, 100);
        // Rounding hides the fraction of a second by which frames delay a call.
        gaps.push_back(std::lround(player.time() - last));
    }
    return gaps;
}

class AdvertsOn : public TestWithParam<Network> {
protected:
    // The configuration has to be served before the launch proceeds, since the adverts are set up
    // from it on the way to the sample scene.
    void open(const std::string& changes = "{}") {
        player.serve(placements(GetParam(), changes));
        player.openSamples();
    }

    bool showsCard(const std::string& button) {
        player.tap(button);
        return player.cardAppears();
    }

    AdvertPlayer player;
    Outcome outcome;
};
// The prefix is left empty, so the network's name alone tells the runs of a test apart.
INSTANTIATE_TEST_SUITE_P(, AdvertsOn, BothNetworks, networkName);

TEST_P(AdvertsOn, InterstitialsComeFromTheSecondLaunchOnAndThreeMinutesApart) {
    open();
    EXPECT_FALSE(showsCard("Interstitial"));

    player.relaunch();
    open();
    int closed = 0;
    ASSERT_TRUE(zarvento().ShowInterestitial(Placeholders::Menu, [&] { ++closed; }));
    ASSERT_TRUE(player.cardAppears());
    // An open card suspends the game and blocks its buttons; the closing callback must wait until
    // the card has gone.
    EXPECT_TRUE(app().suspended());
    EXPECT_FALSE(player.canPress("Banner"));
    EXPECT_EQ(closed, 0);
    player.closeCard();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(app().suspended());

    // closeCard has let 0.5 s pass, so the refusal comes at about 177.5 s. Waiting in vain for the
    // card takes another second, and with the next two the second try comes at about 180.5 s, just
    // past three minutes.
    player.wait(177);
    EXPECT_FALSE(showsCard("Interstitial"));
    player.wait(2);
    ASSERT_TRUE(showsCard("Interstitial"));
    player.key(Key::Escape);
    EXPECT_FALSE(player.sees("AdvertCard"));
}

TEST_P(AdvertsOn, APlacementThatIsSwitchedOffShowsAndRequestsNothing) {
    // Without this the first launch alone would keep interstitials away, and the switch would not
    // be what is tested.
    player.pretendEarlierLaunch();
    open(R"({"Menu": {"Inter": {"Enabled": false}, "RV": {"Enabled": false}}})");
    player.tap("Placement");
    player.tap("Menu");
    EXPECT_FALSE(showsCard("Interstitial"));
    zarvento().showRewardedVideoAds(Placeholders::Menu, outcome.onReward(), outcome.onFailure());
    EXPECT_FALSE(player.cardAppears());
    EXPECT_TRUE(player.sees("Toast"));
    // A placement switched off answers with a toast only; the failure callback stays silent.
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_THAT(player.calls({"direct", "mediating"}), IsEmpty());
}

TEST_P(AdvertsOn, AVideoPaysOnlyWhenItsOwnFiveSecondsWereWatched) {
    open();
    const auto watch = [&](float seconds, const Callback& onReward) {
        AdvertismentWrapper::Instance()->ShowRewardedAd(onReward, outcome.onFailure());
        ASSERT_TRUE(player.cardAppears());
        player.wait(seconds);
        // Ten seconds in the background must not be added to the time watched, so 4.7 s stays
        // short of five.
        player.spendInBackground(10);
        player.closeCard();
    };
    watch(4.7f, outcome.onReward());
    EXPECT_EQ(outcome.rewards, 0);
    EXPECT_FALSE(player.ear().heard("effects/done"));
    watch(5, outcome.onReward());
    EXPECT_EQ(outcome.rewards, 1);
    EXPECT_TRUE(player.ear().heard("effects/done"));

    // The empty callback must be tolerated, and its reward must not be kept for the next video,
    // which is closed after one second and has to leave the count at 1.
    watch(5, {}); // a reward that nobody claims
    watch(1, outcome.onReward());
    EXPECT_EQ(outcome.rewards, 1);
    // Closing a video early is no failure here, unlike with the rewarded interstitial below.
    EXPECT_EQ(outcome.failures, 0);
}

TEST_P(AdvertsOn, AVideoThatIsNotReadyFailsAtOnceAndIsLoadedForNextTime) {
    // Set before open so that the first load fails, and cleared before the video is asked for, so
    // that the load this triggers can succeed.
    player.standInOf(GetParam()).failingSteps = {"load"};
    open();
    player.standInOf(GetParam()).failingSteps.clear();
    AdvertismentWrapper::Instance()->ShowRewardedAd(outcome.onReward(), outcome.onFailure());
    // No frame passes between the request and this check, so the failure has to be reported within
    // the call.
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_THAT(player.calls({"device.toast", "analytics.event AdFailedToShow"}),
                ElementsAre(EndsWith("AdFormat=RewardedVideo"),
                            "device.toast Rewarded Videos are Not Available. Check your internet connection."));
    // Long enough for the toast to fade and the new video to load.
    player.wait(3);
    EXPECT_FALSE(player.sees("Toast"));
    EXPECT_TRUE(showsCard("Rewarded video"));
}

TEST_P(AdvertsOn, BannersStayAcrossScenesUntilTheyAreHidden) {
    open();
    for (const char* button : {"Banner", "Banner", "Rectangle"})
        player.tap(button);
    player.wait(0.5f);
    player.tap("Other scene");
    player.wait(0.5f);
    ASSERT_TRUE(player.sees("AdvertRectangle"));
    // The centre less half the height gives the edge of the banner at the lower y, so the whole
    // banner must lie at 540 or beyond.
    EXPECT_GE(player.object("AdvertBanner").position().y - player.object("AdvertBanner").get<Image>().size.y / 2, 540);

    // Takes down the rectangle but leaves the standard banner, which has its own button.
    AdvertismentWrapper::Instance()->HideAllBanner();
    EXPECT_FALSE(player.sees("AdvertRectangle"));
    EXPECT_TRUE(player.sees("AdvertBanner"));
    player.tap("Hide banner");
    EXPECT_FALSE(player.sees("AdvertBanner")) << "two shows leave one banner";

    player.tap("Banner");
    player.tap("Hide banner"); // while it loads
    // Time for the load to finish: a banner hidden meanwhile must not come up late, nor stay
    // marked as being shown.
    player.wait(1);
    EXPECT_FALSE(player.sees("AdvertBanner") || zarvento().bannerBeingShown);
}

TEST(Adverts, TheSecondUnitFollowsTheFirstAsADoubleAdvert) {
    AdvertPlayer player;
    player.pretendEarlierLaunch();
    player.serve(placements(Network::Mediating, R"({"Default": {"Inter": {"DoubleAds": true}}})"));
    player.openSamples();
    player.tap("Interstitial");
    ASSERT_TRUE(player.cardAppears());
    player.closeCard();
    // The second advert has to come up within the half second that closeCard waits, without
    // another tap.
    ASSERT_TRUE(player.sees("AdvertCard"));
    player.closeCard();
    EXPECT_FALSE(player.cardAppears());
    // Both units are loaded again, and only after the second has been shown.
    EXPECT_THAT(player.calls({"mediating"}), ElementsAre("mediating.show interstitial local-mediated-interstitial-1",
                                                         "mediating.show interstitial local-mediated-interstitial-2",
                                                         "mediating.load interstitial local-mediated-interstitial-1",
                                                         "mediating.load interstitial local-mediated-interstitial-2"));
}

TEST(Adverts, FailedLoadsAreRetriedEverMoreSlowly) {
    for (const std::string load : {"mediating.load interstitial", "mediating.load rewarded"}) {
        AdvertPlayer player;
        preferences().setInt("showConsent", 1);
        player.services().mediating.failingSteps = {"load"};
        // The first gap includes the launch itself and so is measured and thrown away.
        gapsBetween(player, load, 1);
        // The pause doubles from 2 s up to 64 s and stays there, which the repeated 64 proves.
        EXPECT_THAT(gapsBetween(player, load, 7), ElementsAre(2, 4, 8, 16, 32, 64, 64)) << load;
    }
}

TEST(Adverts, TwoFailingUnitsDoNotMultiplyTheirRetries) {
    AdvertPlayer player;
    player.services().mediating.failingSteps = {"load"};
    player.serve(placements(Network::Mediating, R"({"Shop": {"Inter": {"DoubleAds": true}}})"));
    player.openSamples();
    // The pauses 2, 4, 8, 16 and 32 add up to 62 s, so after 120 s the retries are 64 s apart. The
    // 65 s counted below then hold one retry for each of the two units; retries that set off one
    // another would give more.
    player.wait(120);
    player.calls();
    player.wait(65);
    EXPECT_THAT(player.calls({"mediating.load interstitial"}), SizeIs(2));
}

TEST(Adverts, ARewardedInterstitialAlwaysAnswersAndReloadsAfterAPause) {
    AdvertPlayer player;
    Outcome outcome;
    player.openSamples();
    const auto watch = [&](float seconds) {
        zarvento().showRVInter(Placeholders::Shop, outcome.onReward(), outcome.onFailure());
        ASSERT_TRUE(player.cardAppears());
        player.wait(seconds);
        // The button depends on the time: before five seconds the card is closed early, after them
        // the player carries on with the reward earned.
        player.tap(seconds < 5 ? "CloseAdvert" : "CarryOn");
        player.calls();
    };
    watch(1);
    EXPECT_THAT(gapsBetween(player, "direct.load", 1), ElementsAre(2));
    // Closing early must report a failure, so that the caller gets an answer either way.
    EXPECT_EQ(std::pair(outcome.rewards, outcome.failures), std::pair(0, 1));
    player.wait(1);
    watch(5.1f);
    // The pause before reloading has grown from 2 s to 4 s with the second advert.
    EXPECT_THAT(gapsBetween(player, "direct.load", 1), ElementsAre(4));
    EXPECT_EQ(std::pair(outcome.rewards, outcome.failures), std::pair(1, 1));
}

TEST(Adverts, ACollapsibleBannerFoldsTowardItsEdge) {
    AdvertPlayer player;
    player.serve(placements(Network::Direct, R"({"BannerAds": {"SimpleBanner": {"Expandable": true}}})"));
    player.openSamples();
    // Three banners but two extras: a top position folds to the top and a bottom one to the
    // bottom, while the centre has no edge and sends none.
    for (const auto position : {DirectPosition::TopRight, DirectPosition::Center, DirectPosition::BottomLeft})
        AdvertismentWrapper::Instance()->ShowBanner(BannerSize::Standard, position);
    EXPECT_THAT(player.calls({"direct.extras"}),
                ElementsAre(EndsWith("collapsible=top"), EndsWith("collapsible=bottom")));
}

TEST(Adverts, BeforeInitialisationABannerWaitsAndEveryOtherFormatQuits) {
    const std::vector<Action> requests{[] { zarvento().ShowInterestitial(Placeholders::Default, {}); },
                                       [] { zarvento().showRewardedVideoAds(Placeholders::Default, {}, {}); },
                                       [] { zarvento().showRVInter(Placeholders::Default, {}, {}); },
                                       [] { zarvento().showBigBannerAgain(); }};
    // Every request gets a player of its own, because the one before has made the game quit.
    for (const Action& request : requests) {
        AdvertPlayer player;
        player.reachStartUp();
        request();
        EXPECT_TRUE(app().quitting());
    }
    AdvertPlayer player;
    player.reachStartUp();
    // Asked for too early, the banner is remembered and must appear once initialisation is done,
    // without a second request.
    AdvertismentWrapper::Instance()->ShowBanner(BannerSize::Smart, DirectPosition::Top);
    player.openSamples();
    EXPECT_TRUE(player.sees("AdvertBanner"));
}

} // namespace

} // namespace plombix
