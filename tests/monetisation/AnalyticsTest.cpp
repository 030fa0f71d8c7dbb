/*
 * Checks the exact text and order of the calls that adverts, revenue and level events cause in the
 * analytics, attribution and gameAnalytics services. A test sets preferences and served settings
 * first, starts the game with openSamples(), acts through buttons or zarvento(), and compares what
 * player.calls() hands back. The filters given to calls() are the openings of call texts. Reading
 * empties the record, entries outside the filter included, so a later list starts after the
 * previous read.
 */
#include "monetisation/AdvertPlayer.h"

namespace plombix {

namespace {

using namespace testing;

const std::vector<std::string> Reports{"analytics.event",     "attribution.revenue",  "attribution.event",
                                       "gameAnalytics.event", "gameAnalytics.advert", "gameAnalytics.progress"};

// Taps the advert before closing its card, so the reports cover payment and click in one go. A
// failed ASSERT in here ends only this helper; the calling test still goes on to compare its list.
void watchAndTapAnInterstitial(AdvertPlayer& player, Network network) {
    player.pretendEarlierLaunch();
    // The shipped 50 percent threshold is 0.002464, so the 0.004 that this advert earns could
    // otherwise add an AdLTV event to the lists.
    preferences().setFloat("userLevelLTV", 1); // past every threshold
    player.serve(placements(network, R"({"Configs": {"Config": {"LogAFExtraEvents": true}}})"));
    player.openSamples();
    zarvento().ShowInterestitial(Placeholders::Shop, {});
    ASSERT_TRUE(player.cardAppears());
    player.tap("TipPicture");
    player.closeCard();
}

TEST(Analytics, AMediatedAdvertIsReportedToAllThreeServices) {
    AdvertPlayer player;
    watchAndTapAnInterstitial(player, Network::Mediating);
    const std::string unit = "local-mediated-interstitial-1";
    // LevelNo is -1 because no level has been started. The analytics text has it twice, here and
    // after the amount; the mirrored text has it once and calls the amount Revenue, not value.
    const std::string head = " Placeholder=Shop LevelNo=-1 AdSource=LocalTips AdPlatform=Max AdUnitName=" + unit;
    const std::string sent = head + " Currency=USD value=0.004 LevelNo=-1 LevelType=Default AdFormat=Interestitial";
    const std::string mirrored = head + " Currency=USD Revenue=0.004 LevelType=Default AdFormat=Interestitial";
    EXPECT_THAT(
        player.calls(Reports),
        ElementsAre("analytics.event ad_impression ad_platform=AppLovin ad_source=LocalTips ad_unit_name=" + unit +
                        " ad_format=interstitial value=0.004 currency=USD",
                    "gameAnalytics.event AdPaid" + mirrored, "gameAnalytics.advert interstitial Shop",
                    "analytics.event AdPaid" + sent,
                    "attribution.revenue LocalTips mediating 0.004 USD ad_unit=" + unit + " ad_type=interstitial",
                    "attribution.event af_ad_view ad_type=Interestitial", "gameAnalytics.event AdClick" + mirrored,
                    "analytics.event AdClick" + sent));
}

// Source and unit are N.A in analytics and left out altogether in gameAnalytics. Unlike the
// mediated list, this one has no ad_impression, does not mirror the click to gameAnalytics, and
// ends with an AdRequest.
TEST(Analytics, ADirectAdvertIsReportedToAllThreeServices) {
    AdvertPlayer player;
    watchAndTapAnInterstitial(player, Network::Direct);
    const auto sent = [](const std::string& name, const std::string& money) {
        return "analytics.event " + name +
               " Placeholder=Shop LevelNo=-1 AdSource=N.A AdPlatform=Admob AdUnitName=N.A " + money +
               " LevelNo=-1 LevelType=Default AdFormat=Interestitial";
    };
    EXPECT_THAT(player.calls(Reports),
                ElementsAre("gameAnalytics.event AdPaid Placeholder=Shop LevelNo=-1 AdPlatform=Admob Currency=USD "
                            "Revenue=0.004 LevelType=Default AdFormat=Interestitial",
                            "gameAnalytics.advert interstitial Shop", sent("AdPaid", "Currency=USD value=0.004"),
                            "attribution.revenue Admob direct 0.004 USD ad_type=Interestitial",
                            "attribution.event af_ad_view ad_type=Interestitial",
                            sent("AdClick", "Currency=N.A value=N.A"), sent("AdRequest", "Currency=N.A value=N.A")));
}

TEST(Analytics, TheConfigurationGatesWhatAMediatedBannerSendsAndEarns) {
    struct Case {
        const char* settings;
        std::vector<Matcher<std::string>> events;
        float revenue;
    };
    const auto impression = HasSubstr("ad_impression"), paid = HasSubstr("AdPaid");
    const auto request = HasSubstr("AdRequest Placeholder=N.A LevelNo=-1 AdSource=N.A AdPlatform=Max AdUnitName=N.A "
                                   "Currency=USD value=N.A");
    // The first and third rows show that LogAdRequests adds a request only together with
    // LogBannerAdData. In the last row, switching SDKEnableFirebaseLogs off drops AdPaid and its
    // revenue as well. One banner earns 0.00025, below the 0.002464 threshold, so no AdLTV event
    // joins the lists.
    for (const Case& gate : std::vector<Case>{
             {R"({"LogAdRequests": true})", {impression}, 0},
             {R"({"LogBannerAdData": true})", {impression, paid}, 0.00025f},
             {R"({"LogBannerAdData": true, "LogAdRequests": true})", {request, impression, paid}, 0.00025f},
             {R"({"LogBannerAdData": true, "SDKEnableFirebaseLogs": false})", {impression}, 0}}) {
        AdvertPlayer player;
        player.serve(placements(Network::Mediating, toText(R"({"Configs": {"Config": )", gate.settings, "}}")));
        player.openSamples();
        player.tap("Banner");
        player.wait(1);
        EXPECT_THAT(player.calls({"analytics"}), ElementsAreArray(gate.events)) << gate.settings;
        EXPECT_FLOAT_EQ(preferences().getFloat("userLevelLTV"), gate.revenue) << gate.settings;
    }
}

TEST(Analytics, RevenueAddsUpAcrossLaunchesAndCrossesEachThresholdOnce) {
    AdvertPlayer player;
    player.openSamples();
    zarvento().updateUserLevelLTV(0.01, "Banner");
    zarvento().updateUserLevelLTV(0.005, "MedRect"); // within the same frame
    // Both amounts are in the total when the frame reports, 0.01 + 0.005 = 0.015, so one set of
    // events comes out, under the format of the later call.
    player.frame();
    const auto crossed = [](int percent, const char* total) {
        return toText("analytics.event AdLTV_OneDay_Top", percent, "Percent value=", total, " Format=MedRect");
    };
    EXPECT_THAT(player.calls({"analytics"}),
                ElementsAre(crossed(50, "0.015"), crossed(40, "0.015"), crossed(30, "0.015"), crossed(20, "0.015")));

    // The total must survive the relaunch, and thresholds already crossed must stay silent. 0.015
    // + 0.025 = 0.04 crosses the 10 percent one; the second 0.025 makes 0.065 and crosses nothing
    // new.
    player.relaunch();
    player.openSamples();
    for (int impression = 0; impression < 2; ++impression) {
        zarvento().updateUserLevelLTV(0.025, "MedRect");
        player.frame();
    }
    EXPECT_THAT(player.calls({"analytics"}), ElementsAre(crossed(10, "0.04")));
    EXPECT_FLOAT_EQ(preferences().getFloat("userLevelLTV"), 0.065f);
}

TEST(Analytics, LevelEventsCarryTheAdvertsSeenSinceTheLevelBegan) {
    AdvertPlayer player;
    player.serve(placements(Network::Mediating, R"({"Configs": {"Config": {"LogAFExtraEvents": true}}})"));
    player.openSamples();
    // Two rounds show that LevelStart resets the counts: two rewarded videos are watched in all,
    // yet the failed level reports RVWatched=1.
    for (int round = 0; round < 2; ++round) {
        zarvento().logLevelProgression(LevelStatus::LevelStart, LevelType::Boss, 4, LevelFailReason::NotApplicable);
        player.tap("Rewarded video");
        ASSERT_TRUE(player.cardAppears());
        player.closeCard();
    }
    // This read also discards the other calls of both rounds, so the next list holds only what
    // follows.
    EXPECT_THAT(player.calls({"analytics.event AdPaid"}), Each(HasSubstr("LevelNo=4 LevelType=Boss")));

    zarvento().logLevelProgression(LevelStatus::LevelFailed, LevelType::Boss, 4, LevelFailReason::OutOfTime);
    zarvento().logPowerUpUsage(PowerUpNames::PowerUp10, "Floss");
    // An empty value reaches gameAnalytics as a bare "Empty=", while analytics gets the event
    // without the parameter.
    zarvento().logEventWithStringValueParameter("Plain", "Empty", "");
    EXPECT_THAT(
        player.calls(Reports),
        ElementsAre("attribution.event af_level_achieved af_level=4",
                    MatchesRegex("gameAnalytics.event LevelFailed LevelNo=4 LevelType=Boss TimeTaken=0\\.[0-9]+ "
                                 "InterWatched=0 RVWatched=1 FailReason=OutOfTime"),
                    "gameAnalytics.progress failed Boss 4",
                    "analytics.event LevelFailed LevelType=Boss LevelNo=4 LevelFailReason=OutOfTime",
                    "gameAnalytics.event PowerUpUsed StandardPowerUpName=PowerUp10 LevelNo=4 LevelType=Boss "
                    "GamePowerUpName=Floss",
                    "analytics.event PowerUpUsed LevelType=Boss LevelNo=4 StandardPowerUpName=PowerUp10 "
                    "GamePowerUpName=Floss",
                    "gameAnalytics.event Plain Empty=", "analytics.event Plain"));

    // With the flag off, the unfiltered read below finds a single call, so gameAnalytics was left
    // out.
    zarvento().EnableByteBrew = false;
    zarvento().logEventWithIntValueParameter("Count", "Teeth", 20);
    EXPECT_THAT(player.calls(), ElementsAre("analytics.event Count Teeth=20"));
}

// The 5000 texts are 1001 to 1004 characters long, so equal lengths of LongestCall show that each
// was cut. A last text that starts with 4999 shows that the oldest calls go first and that a text
// loses its end, not its start.
TEST(Analytics, TheRecordOfCallsKeepsOnlyTheLatestAndTheirStart) {
    CallRecord record;
    for (int i = 0; i < 5000; ++i)
        record.add(toText(i, std::string(1000, '.')));
    const std::vector<std::string> kept = record.take();
    ASSERT_THAT(kept, AllOf(SizeIs(CallRecord::MostCalls), Each(SizeIs(CallRecord::LongestCall))));
    EXPECT_THAT(kept.back(), StartsWith("4999"));
}

} // namespace

} // namespace plombix
