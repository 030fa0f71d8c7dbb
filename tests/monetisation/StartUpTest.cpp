#include "monetisation/AdvertPlayer.h"
#include "monetisation/AdvertismentWrapper.h"
#include "monetisation/zarvento/PlaceholderReader.h"
#include "support/Guide.h"

namespace plombix {

namespace {

using namespace testing;

TEST(StartUp, TheShippedGameOpensItsMenuInAboutTwoSecondsWithoutAnAdvert) {
    AdvertPlayer player;
    ASSERT_TRUE(player.reachesMenu(2.5f));
    EXPECT_FALSE(player.cardAppears());
    // ElementsAre checks order as well as text: consent is settled before analytics, and both come
    // before attribution and mediating. Each filter is the beginning of the calls it lets through,
    // as analytics.check is of analytics.checkDependencies, so calls outside the list may come in
    // between without failing this.
    EXPECT_THAT(player.calls({"consent", "analytics.check", "analytics.fetch", "analytics.activate", "attribution.setP",
                              "attribution.start ", "mediating.start", "analytics.event SDKStartTime"}),
                ElementsAre("consent.update underAge=true", "consent.form", "analytics.checkDependencies",
                            "analytics.fetch cache=43200", "analytics.activate",
                            "attribution.setProtectedUserConsent dataUsage=false personalised=false",
                            "attribution.start local-app-id",
                            "mediating.start USER_ID ageRestricted=true userConsent=true",
                            "analytics.event SDKStartTime Seconds=-1"));
    EXPECT_EQ(preferences().getInt("SDKsessionNumber"), 1);

    player.relaunch();
    solve(player);
    EXPECT_EQ(preferences().getInt("SDKsessionNumber"), 2);
}

struct Service {
    const char* name;
    StandIn& (*standIn)(StandIns&);
    std::vector<std::string> steps;
};

// The member is a template argument, not a captured value, so each instance is a plain function
// whose address fits Service::standIn.
template <auto member> StandIn& pick(StandIns& all) {
    return all.*member;
}

const std::vector<Service> Services{
    {"consent", pick<&StandIns::consent>, {"update", "form"}},
    {"analytics",
     pick<&StandIns::analytics>,
     {"checkDependencies", "setDefaults", "fetch", "activate", "read", "event"}},
    {"attribution", pick<&StandIns::attribution>, {"start", "log"}},
    {"gameAnalytics", pick<&StandIns::gameAnalytics>, {"start", "event", "updateRemoteValues"}},
    {"direct", pick<&StandIns::direct>, {"start", "load", "show"}},
    {"mediating", pick<&StandIns::mediating>, {"start", "load", "show"}},
    {"store", pick<&StandIns::store>, {"prepareReview", "checkForUpdate", "startUpdate", "completeUpdate"}},
    {"notifications", pick<&StandIns::notifications>, {"registerChannel", "send"}},
};

// Gives each trouble a name for the trace and a function that causes it: being offline, and for
// each service a late answer plus a failure and an exception at each step. With 8 services and 25
// steps that makes 1 + 8 + 2 * 25 = 59 entries.
std::map<std::string, std::function<void(StandIns&)>> troubles() {
    std::map<std::string, std::function<void(StandIns&)>> table;
    table["offline"] = [](StandIns& all) { all.phone.online = false; };
    for (const Service& one : Services) {
        // These lambdas outlive the loop though they capture by reference. That holds because one
        // and step refer to elements of Services, which lasts as long as the program; copies made
        // in the loop would be gone when a trouble is caused.
        table[toText(one.name, " is late")] = [&](StandIns& all) { one.standIn(all).latency = 6; };
        for (const std::string& step : one.steps) {
            table[toText(one.name, ".", step, " fails")] = [&](StandIns& all) {
                one.standIn(all).failingSteps = {step};
            };
            table[toText(one.name, ".", step, " throws")] = [&](StandIns& all) {
                one.standIn(all).throwingSteps = {step};
            };
        }
    }
    return table;
}

class StartUpOn : public TestWithParam<Network> {};
INSTANTIATE_TEST_SUITE_P(, StartUpOn, BothNetworks, networkName);

TEST_P(StartUpOn, TheMenuIsReachedAndUsableWhicheverServiceMisbehaves) {
    const std::string configured = placements(GetParam());
    for (const auto& [name, cause] : troubles()) {
        SCOPED_TRACE(name);
        AdvertPlayer player;
        // The trouble has to be in place before the game first runs, and each one gets a new
        // player so that it cannot mix with the one before.
        cause(player.services());
        player.serve(configured);
        player.giveAppOpenUnits();
        configuration().setRemoteJson(configured); // so that the network is the same when the fetch never ends
        // Far more than the 2.5 seconds of an undisturbed start, since a service with a latency of
        // 6 may hold the menu up.
        ASSERT_TRUE(player.reachesMenu(16));
        player.wait(1);
        solve(player);
        player.wait(1);
        EXPECT_FALSE(app().suspended());
        EXPECT_FALSE(player.sees("OpenAdBG"));
    }
}

TEST_P(StartUpOn, TheLaunchAdvertShowsOverTheMenuFromItsSessionOn) {
    // The first launch is session 1, below the 2 set here, and so shows no advert; the relaunch is
    // session 2 and does.
    const std::string configured =
        placements(GetParam(), R"({"OpenAds": {"OpenAd": {"LaunchOpenAdSessionNumber": 2}}})");
    AdvertPlayer player;
    player.serve(configured);
    player.giveAppOpenUnits();
    EXPECT_FALSE(player.reachesMenu(5)) << "without a launch advert the menu waits five seconds";
    // Together with the check above, this places the menu between five and seven seconds after the
    // launch.
    ASSERT_TRUE(player.reachesMenu(2));
    EXPECT_FALSE(player.cardAppears());
    EXPECT_THAT(player.calls({"analytics.event SDKStartTime"}), IsEmpty());

    player.relaunch();
    player.serve(configured);
    player.giveAppOpenUnits();
    ASSERT_TRUE(player.cardAppears(3));
    EXPECT_EQ(player.scene(), "MainMenu");
    player.closeCard();
    EXPECT_FALSE(player.sees("OpenAdBG"));
    EXPECT_THAT(player.calls({"analytics.event SDKStartTime"}), SizeIs(1));
    EXPECT_TRUE(zarvento().canShowInterBecauseOfTimeCheck()) << "a launch advert does not hold back an interstitial";
}

TEST_P(StartUpOn, ResumeAdvertsKeepTheirDistanceAndGiveTheBannerBack) {
    AdvertPlayer player;
    player.serve(placements(GetParam(), R"({"OpenAds": {"OpenAd": {"ShowOnLaunch": false, "ShowOnResume": true}}})"));
    player.giveAppOpenUnits();
    player.openSamples();
    player.tap("Banner");
    // Spends that many seconds in the background and tells whether an advert covers the game on
    // its return. A test must close the card after a true answer before it goes on.
    const auto resumesWithAdvert = [&](double away) {
        player.spendInBackground(away);
        return player.cardAppears();
    };
    EXPECT_FALSE(resumesWithAdvert(60)) << "the update check has paused them";
    player.wait(15);
    ASSERT_TRUE(resumesWithAdvert(60));
    EXPECT_FALSE(player.sees("AdvertBanner"));
    player.closeCard();
    EXPECT_TRUE(player.sees("AdvertBanner"));
    EXPECT_EQ(zarvento().Placeholder_OpenAd, Placeholders::Revive);

    player.wait(2);
    EXPECT_FALSE(resumesWithAdvert(20)) << "too soon after the last";
    // The absence of 14400 seconds is refused and the next, of 14340, is not. The second success
    // also shows that the stale advert was replaced, for otherwise it would be older still.
    EXPECT_FALSE(resumesWithAdvert(4 * 3600)) << "the loaded advert has gone stale";
    ASSERT_TRUE(resumesWithAdvert(4 * 3600 - 60));
    player.closeCard();

    player.tap("AdvertBanner");
    ASSERT_TRUE(player.cardAppears());
    // An absence of 60 seconds was long enough for an advert above, so it is the tap on the
    // banner, not the short time, that keeps one away here.
    player.wait(60);
    player.closeCard();
    EXPECT_FALSE(player.cardAppears()) << "the way back from a tapped banner is free";
}

TEST_P(StartUpOn, AResumeAdvertThatFailsToShowIsReplacedAndCostsNoBanner) {
    AdvertPlayer player;
    player.serve(placements(GetParam(), R"({"OpenAds": {"OpenAd": {"ShowOnLaunch": false, "ShowOnResume": true}}})"));
    player.giveAppOpenUnits();
    player.openSamples();
    player.tap("Banner");
    player.wait(15);
    player.standInOf(GetParam()).failingSteps = {"show"};
    // Two rounds, because a single one would not show that the game recovers from a failed advert
    // and tries another. The banner must still be there after each.
    for (int resume = 0; resume < 2; ++resume) {
        player.spendInBackground(60);
        EXPECT_FALSE(player.cardAppears());
        EXPECT_TRUE(player.sees("AdvertBanner"));
    }
    player.standInOf(GetParam()).failingSteps.clear();
    player.spendInBackground(60);
    EXPECT_TRUE(player.cardAppears());
}

TEST(StartUp, ASecondStartUpSceneLeavesTheFirstComponentInCharge) {
    AdvertPlayer player;
    player.openSamples();
    const Ref<AdvertismentWrapper> first = AdvertismentWrapper::Instance();
    player.load("Startup");
    ASSERT_TRUE(player.reachesMenu(1));
    // Testing first by itself matters: if the component were destroyed and none had replaced it,
    // the two sides could compare equal as nulls.
    EXPECT_TRUE(first && first == AdvertismentWrapper::Instance());
    EXPECT_THAT(player.calls({"consent", "notifications", "gameAnalytics.start"}), IsEmpty());
}

TEST(StartUp, ARefusalLeadsToTheMenuAndStartsNothingThatMeasuresOrAdvertises) {
    AdvertPlayer player;
    player.pretendEarlierLaunch();
    player.services().consent.userAgrees = false;
    ASSERT_TRUE(player.reachesMenu(5));
    solve(player);

    const Ref<AdvertismentWrapper> adverts = AdvertismentWrapper::Instance();
    bool failed = false;
    // Each entry through which adverts or measuring could still be started is tried by hand after
    // the refusal. The rewarded advert must report failure, or its caller would wait for an
    // answer.
    adverts->initAds();
    adverts->ShowBanner(BannerSize::Smart, DirectPosition::Top);
    adverts->ShowInterstitial();
    adverts->ShowRewardedAd({}, [&] { failed = true; });
    zarvento().ATTStatusRecieved(3);
    player.wait(10);
    EXPECT_TRUE(failed);
    EXPECT_THAT(player.calls({"analytics", "gameAnalytics", "attribution", "direct", "mediating"}), IsEmpty());
}

TEST(StartUp, AFailedConsentRequestIsNotPassedOnAsConsent) {
    for (const char* step : {"update", "form"}) {
        AdvertPlayer player;
        player.services().consent.failingSteps = {step};
        ASSERT_TRUE(player.reachesMenu());
        // Without a failure the same start passes userConsent=true, as the first test shows, so
        // the false comes from the failed step.
        EXPECT_THAT(player.calls({"mediating.start"}), ElementsAre(EndsWith("userConsent=false"))) << step;
    }
}

TEST(StartUp, ATrackingAnswerStartsTheServicesButOnlyOnce) {
    AdvertPlayer player;
    // Consent takes longer than this test waits before the tracking answer, so whatever starts
    // early was started by that answer.
    player.services().consent.latency = 4;
    player.reachStartUp();
    // The value 100 starts nothing, while 3 below does.
    zarvento().ATTStatusRecieved(100);
    player.wait(1);
    EXPECT_THAT(player.calls({"analytics"}), IsEmpty());
    zarvento().ATTStatusRecieved(3);
    ASSERT_TRUE(player.reachesMenu(2));
    // By now the slow consent has answered too. Two calls in all, one for each filter, show that
    // it did not start the services again.
    player.wait(10);
    EXPECT_THAT(player.calls({"analytics.fetch", "mediating.start"}), SizeIs(2));
}

TEST(StartUp, WithoutAnalyticsAttributionStillStartsAndRemoteValuesFallBack) {
    AdvertPlayer player;
    player.services().analytics.failingSteps = {"checkDependencies"};
    player.services().analytics.served["Var1"] = "9";
    ASSERT_TRUE(player.reachesMenu(2));
    EXPECT_THAT(player.calls({"attribution.start ", "analytics.messagingToken"}), SizeIs(1));
    // Analytics would serve 9, but its dependency check failed, so the caller's own fallback of 5
    // comes back.
    EXPECT_EQ(zarvento().getRemoteLong("Var1", 5), 5);

    player.relaunch();
    player.services().analytics.served["Var1"] = "9";
    ASSERT_TRUE(player.reachesMenu());
    // A served value goes first, then the registered default, then the caller's fallback: Var1
    // gives 9, Var2 gives 3 though 5 was passed, and once reading throws, Var1 gives 5 again.
    EXPECT_EQ(zarvento().getRemoteLong("Var1", 5), 9);
    EXPECT_EQ(zarvento().getRemoteLong("Var2", 5), 3) << "the default that the scene registers";
    player.services().analytics.throwingSteps = {"read"};
    EXPECT_EQ(zarvento().getRemoteLong("Var1", 5), 5);
}

} // namespace

} // namespace plombix
