/*
 * Checks which remote texts may replace the shipped configuration and what the game reads from it
 * afterwards. Some tests serve a text through AdvertPlayer and let the game fetch it on the way to
 * the menu, then inspect configuration(), zarvento() or analytics(). Others give text straight to
 * a PlaceholderReader, to test its look-ups and its walk over the records without a running game.
 * A text is taken whole or not at all: a refused one leaves the shipped values, an accepted one
 * leaves none of them.
 */
#include "monetisation/AdvertPlayer.h"
#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/RemoteText.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"

namespace plombix {

namespace {

using namespace testing;

constexpr int ShippedGap = 180;

// Spaces after a JSON text do not change its meaning, so this alters the length alone. It never
// shortens: a text already longer than the length comes back as it was.
std::string padded(std::string text, size_t length = 60) {
    text.resize(std::max(length, text.size()), ' ');
    return text;
}

std::string withGap(const std::string& value) {
    return R"({"Configs":{"Config":{"SDK_adTimerInter":)" + value + "}}}";
}

TEST(Configuration, BadRemoteTextLeavesTheConfigurationInForce) {
    // Each text is bad in one way only. 4294967296 is 2 to the power of 32, which a 32-bit integer
    // would wrap to 0, and the huge text is a valid empty object that can only be refused for its
    // size.
    const std::map<std::string, std::string> texts{
        {"truncated", placements(Network::Direct).substr(0, 700)},
        {"a list", "[1, 2, 3]"},
        {"text for a number", withGap("\"7\"")},
        {"a fraction", withGap("1.5")},
        {"too large a number", withGap("4294967296")},
        {"beyond any number", withGap("1e999")},
        {"a number for a flag", R"({"Default": {"Inter": {"Enabled": 1}}})"},
        {"a list for a record", R"({"Default": {"RV": []}})"},
        {"broken characters", "{\"Default\": {\"Name\": \"\xff\xfe\"}}"},
        {"deep", R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {"huge", padded("{}", 3'000'000)},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        AdvertPlayer player;
        // Short texts are refused for their length alone, so padding makes sure that the content
        // is what gets tested.
        player.serve(padded(text));
        ASSERT_TRUE(player.reachesMenu(7));
        EXPECT_TRUE(configuration().getPlceHolderObj(Placeholders::Reward)->RV.Enabled);
        EXPECT_FALSE(configuration().areInterAdmob);
        EXPECT_THAT(player.calls({"attribution.start"}), IsEmpty()) << "the fetch was not applied";
    }
}

TEST(Configuration, ARemoteTextReplacesTheShippedOneWhenItIsLongEnoughAndNotEmpty) {
    // The text with gap 7 has 45 characters of its own; filled up to 50 it is ignored, and at 51
    // it is taken. The last row is accepted although it has no known key, and the gap becomes 30,
    // not the shipped 180.
    const std::vector<std::pair<std::string, int>> gaps{{padded(withGap("7"), 50), ShippedGap},
                                                        {padded(withGap("7"), 51), 7},
                                                        {padded("null"), ShippedGap},
                                                        {padded(R"({"unknown": [1]})"), 30}};
    for (const auto& [text, gap] : gaps) {
        AdvertPlayer player;
        player.serve(text);
        ASSERT_TRUE(player.reachesMenu(8));
        EXPECT_EQ(zarvento().getadTimerInter(), gap) << text;
    }
}

TEST(Configuration, ExtremeValuesAndMissingRecordsDoNoHarm) {
    for (const char* text :
         {R"({"Default":null,"Reward":null,"BannerAds":null,"OpenAds":null,"RVInters":null,"Configs":null})",
          R"({"Default":{"Inter":{"Enabled":true,"Network":-2147483648},"RV":{"Enabled":true,"Network":99}},
              "OpenAds":{"OpenAd":{"ShowOnLaunch":true,"ShowOnResume":true}},
              "Configs":{"Config":{"SDK_adTimerInter":-2147483648,"SDKmaxWaitToShowOpenAd":-1,
                                   "SDKEnableAdBreak":true,"SDKAdBreakTimer":-5}}})"}) {
        AdvertPlayer player;
        player.serve(text);
        player.openSamples();
        zarvento().setAdBreakCallBack([] {}, false);
        for (const char* button : {"Interstitial", "Rewarded video", "Rewarded card", "Banner", "Rectangle"}) {
            player.tap(button);
            // Whether a card comes up depends on how the odd values are read, so either outcome
            // passes. The test asks only that the game carries on.
            if (player.cardAppears())
                player.closeCard();
        }
        player.spendInBackground(100);
        player.wait(1);
        EXPECT_FALSE(app().quitting());
    }
}

TEST(Configuration, LookUpsFallBackToTheDefaultRecord) {
    AdvertPlayer player;
    PlaceholderReader reader;
    EXPECT_EQ(reader.getPlceHolderObj(Placeholders::Menu), nullptr);
    // A record that is null, or that holds a null part as Revive does, gives way to Default, and
    // so do numbers without a record. A record that is simply absent, like Reward, comes back with
    // an empty name instead. Look-ups by text have no such fallback: "Inter" gives nullptr.
    ASSERT_TRUE(reader.setRemoteJson(
        R"({"Default": {"Name": "d"}, "Shop": {"Name": "s"}, "Menu": null, "Revive": {"Inter": null}, "BannerAds": {"Name": "b"}})"));
    EXPECT_EQ(reader.getPlceHolderObj(Placeholders::Shop)->Name, "s");
    EXPECT_EQ(reader.getPlceHolderObj(Placeholders::Reward)->Name, "") << "left out is not missing";
    for (const auto placement : {Placeholders::Menu, Placeholders::Revive, Placeholders{14}, Placeholders{-1}})
        EXPECT_EQ(reader.getPlceHolderObj(placement)->Name, "d");
    EXPECT_EQ(reader.getPlceHolderObj("Mrect")->Name, "b");
    EXPECT_EQ(reader.getPlceHolderObj("Inter"), nullptr);
}

TEST(Configuration, TheWalkOnlyAddsFlagsAndEndsAtTheFirstDoubleAdvert) {
    PlaceholderReader reader;
    reader.TraverseRoot(
        parsePlacements(R"({"BannerAds": {"SimpleBanner": {"Network": 2}, "MedRect": {"Network": 1}}})"));
    EXPECT_TRUE(reader.areBannerMax && reader.isAdmobEnabled);
    EXPECT_FALSE(reader.areBannerAdmob);

    // The same reader walks again, so areBannerMax is still set from the first text. Default sets
    // areRewardedAdmob, then Network 3 in Menu's Inter turns on DoubleAdsEnabled and ends the
    // walk, before Menu's RV and Shop could set areRewardedMax and areInterAdmob.
    reader.TraverseRoot(parsePlacements(R"({"Default": {"RV": {"Network": 2}}, "Menu": {"Inter": {"Network": 3},
                                            "RV": {"Network": 1}}, "Shop": {"Inter": {"Network": 2}}})"));
    EXPECT_TRUE(reader.DoubleAdsEnabled && reader.areRewardedAdmob && reader.areBannerMax);
    EXPECT_FALSE(reader.areRewardedMax || reader.areInterAdmob);
}

TEST(Configuration, TestModeUsesTheTestUnits) {
    AdvertPlayer player;
    player.serve(placements(Network::Direct, R"({"Configs": {"Config": {"SDKTestMode": true}}})"));
    ASSERT_TRUE(player.reachesMenu());
    EXPECT_THAT(player.calls({"direct.load"}), AllOf(SizeIs(4), Each(HasSubstr(" test-"))));
    EXPECT_EQ(zarvento().AdmobBigBannerID, zarvento().AdmobBannerID);
}

TEST(Configuration, RevenueThresholdsAreReplacedOnlyByAValidText) {
    // 1e300 is valid JSON but beyond the range of a float, and it is refused like the broken text
    // and null: 0.002464 stays.
    const std::vector<std::pair<std::string, double>> cases{
        {R"({"ltvjson":{"AdLTV_OneDay_Top50Percent":0.5}})", 0.5},
        {R"({"ltvjson":{"AdLTV_OneDay_Top50Percent":1e300}})", 0.002464},
        {R"({"ltvjson":)", 0.002464},
        {"null", 0.002464}};
    for (const auto& [text, threshold] : cases) {
        AdvertPlayer player;
        player.services().analytics.served["LTVjson_Android"] = text;
        ASSERT_TRUE(player.reachesMenu(2.5f));
        EXPECT_NEAR(analytics().LtvDay1Top50, threshold, 1e-6) << text;
    }
}

} // namespace

} // namespace plombix
