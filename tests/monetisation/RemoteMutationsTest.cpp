/*
 * Plays the game with remote texts that were changed at random and checks that it stays playable.
 * Mutator derives the texts from a seed, playWithMutatedValues() serves them before launch and
 * checks which configuration won, and askForEverything() then tries the adverts, the rating
 * dialog, the remote values and a scene change. Even seeds give valid texts that must be applied;
 * odd seeds give damaged ones that may be applied only if they are still JSON. Helpers with ASSERT
 * return early on failure, so their callers wrap them in ASSERT_NO_FATAL_FAILURE.
 */
#include "monetisation/AdvertPlayer.h"
#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "support/Guide.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace plombix {

namespace {

using namespace testing;
using Json = nlohmann::json;

// 8 batches of 50 cover the seeds 0 to 399; batch 3, for example, plays 150 to 199.
constexpr int Batches = 8;
constexpr int SeedsPerBatch = 50;

constexpr const char* Thresholds = R"({"ltvjson": {
    "AdLTV_OneDay_Top10Percent": 0.05, "AdLTV_OneDay_Top20Percent": 0.04, "AdLTV_OneDay_Top30Percent": 0.03,
    "AdLTV_OneDay_Top40Percent": 0.02, "AdLTV_OneDay_Top50Percent": 0.01}})";

// The name tells this configuration from the shipped one. The other keys are those that the shipped one leaves out.
constexpr const char* RemoteChanges = R"({
    "Default": {"Name": "remote"},
    "BannerAds": {"SimpleBanner": {"Expandable": true, "StartFromSession": 0}, "MedRect": {"StartFromSession": 0}},
    "OpenAds": {"OpenAd": {"ShowOnResume": true, "LaunchOpenAdSessionNumber": 0, "ResumeOpenAdSessionNumber": 0}}})";

// What a careless editor or a bad connection makes of a JSON text.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random_(seed) {}

    // The upper end of range() is left out, so oneIn(4) draws from 0 to 3 and is true for 0.
    // below() relies on the same rule to give a valid index.
    bool oneIn(int chances) { return random_.range(0, chances) == 0; }

    // Other values of the same types, so the text stays valid.
    std::string retuned(const std::string& text) {
        // Flattening puts every leaf in one list, however deep it sits, and unflatten() restores
        // the nesting. About a quarter of the leaves are considered for a change, and texts are
        // never touched, so the name "remote" survives for remoteIsInForce() to find.
        Json leaves = Json::parse(text).flatten();
        for (Json& leaf : leaves) {
            if (!oneIn(4))
                continue;
            if (leaf.is_boolean())
                leaf = !leaf.get<bool>();
            else if (leaf.is_number())
                leaf = oneIn(3) ? pick(std::array{INT_MIN, -1, 60, INT_MAX}) : random_.range(0, 4);
        }
        return leaves.unflatten().dump();
    }

    // Hollowed gets a quarter of the calls, reshaped and garbled three eighths each. The first two
    // always give JSON; garbled text may still happen to be JSON too, for instance when one letter
    // of a name is overwritten.
    std::string damaged(const std::string& text) {
        if (oneIn(4))
            return hollowed(text);
        return oneIn(2) ? reshaped(text) : garbled(text);
    }

    // Each entry must be valid JSON, as reshaped() parses it. The long numbers are the lowest
    // 64-bit signed integer and 2 to the power of 64, one more than an unsigned one can hold.
    std::string oddity() {
        return pick(std::array{"null", "true", "0", "-0.0", "1.5", "1e300", "-9223372036854775808",
                               "18446744073709551616", R"("")", R"("%n{}\u0000")", "[]", "[{}]", "{}",
                               R"({"Inter": null})", "[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]"});
    }

private:
    template <class List> typename List::value_type pick(const List& list) { return list[below(list.size())]; }
    // The limit must be at least 1 and fit an int.
    size_t below(size_t limit) { return static_cast<size_t>(random_.range(0, static_cast<int>(limit))); }

    // With about a third of its records missing.
    std::string hollowed(const std::string& text) {
        Json document = Json::parse(text);
        for (Json& record : document)
            if (oneIn(3))
                record = nullptr;
        return document.dump();
    }

    // Still JSON, with one value or record left out or of another type.
    std::string reshaped(const std::string& text) {
        Json document = Json::parse(text);
        // Erasing needs the object that holds the victim, so the parent follows one step behind on
        // the way down. At each object the descent goes on two times out of three.
        Json* parent = &document;
        auto victim = std::next(parent->begin(), below(parent->size()));
        while (victim->is_object() && !oneIn(3)) {
            parent = &*victim;
            victim = std::next(parent->begin(), below(parent->size()));
        }
        if (oneIn(4))
            parent->erase(victim);
        else
            *victim = Json::parse(oddity());
        return document.dump();
    }

    // Cut short, or with a stretch lost, repeated or overwritten.
    std::string garbled(std::string text) {
        // The position is always inside the text, so none of the calls below can throw for it, and
        // a stretch that runs past the end is cut off there. Position 0 in the first case leaves
        // an empty text. The last case may write any byte, including zero and ones that are not
        // valid UTF-8.
        const size_t at = below(text.size());
        const size_t length = 1 + below(40);
        switch (random_.range(0, 4)) {
        case 0: return text.substr(0, at);
        case 1: return text.erase(at, length);
        case 2: return text.insert(at, text.substr(at, length));
        default: return text.replace(at, 1, 1, static_cast<char>(random_.range(0, 256)));
        }
    }

    Random random_;
};

// A double advert is two cards, and nothing may bring a third.
void closeCards(AdvertPlayer& player) {
    for (int cards = 0; cards < 2 && player.cardAppears(0.5f); ++cards)
        player.closeCard();
    ASSERT_FALSE(app().suspended() || player.sees("OpenAdBG"));
}

void askForEverything(AdvertPlayer& player) {
    player.openSamples();
    zarvento().setAdBreakCallBack([] {}, false);
    for (const char* button : {"Banner", "Rectangle", "Interstitial", "Rewarded video", "Rewarded card"}) {
        player.tap(button);
        ASSERT_NO_FATAL_FAILURE(closeCards(player)) << button;
    }
    player.wait(15); // until resume adverts are no longer paused
    player.spendInBackground(60);
    ASSERT_NO_FATAL_FAILURE(closeCards(player));

    zarvento().ShowRateUsDialog(zarvento().UserReviewLevelNo);
    if (player.sees("RateUsDialog"))
        player.tap("CloseRating");
    // The results do not matter: each key is read as all four types, whatever its text holds, and
    // none of the reads may log an error or throw.
    for (const char* key : {"Var1", "Var2", "AdsConfig"}) {
        zarvento().getRemoteLong(key, 0);
        zarvento().getRemoteValuebool(key, false);
        zarvento().getValueDouble(key, 0);
        zarvento().getValueString(key, "");
    }
    player.tap("Other scene");
    ASSERT_TRUE(player.waitUntil([&] { return player.scene() == "ZV_MainMenu"; }, 1));
}

bool remoteIsInForce() {
    const Placeholder* record = configuration().getPlceHolderObj(Placeholders::Default);
    return record && record->Name == "remote";
}

// Besides what is asserted, any error that the game logs and any exception that escapes it fails the test.
void playWithMutatedValues(int seed) {
    Mutator mutator(seed);
    // Damaged texts are retuned first, so an odd seed can combine strange values with a broken
    // structure.
    const bool valid = seed % 2 == 0;
    const auto mutated = [&](const std::string& text) {
        return valid ? mutator.retuned(text) : mutator.damaged(mutator.retuned(text));
    };
    const Network network = mutator.oneIn(2) ? Network::Direct : Network::Mediating;
    const std::string placementText = mutated(placements(network, RemoteChanges));
    const std::string thresholdText = mutated(Thresholds);
    // A failure prints the seed and both texts, enough to play the same case again.
    SCOPED_TRACE(toText("seed ", seed, "\n", placementText, "\n", thresholdText));

    AdvertPlayer player;
    player.pretendEarlierLaunch();
    // Entries in braces are evaluated from left to right, so Var1 and Var2 take their random draws
    // in a fixed order and a seed keeps giving the same texts.
    player.services().analytics.served = {{"AdsConfig", placementText},
                                          {"LTVjson_Android", thresholdText},
                                          {"Var1", mutator.oddity()},
                                          {"Var2", mutator.damaged(Thresholds)}};
    player.giveAppOpenUnits();
    ASSERT_TRUE(player.reachesMenu(12));
    ASSERT_NO_FATAL_FAILURE(closeCards(player));
    solve(player);

    // Damaged text that is still JSON is in neither branch, because it may rightly be accepted or
    // refused. For valid text the stored adTimerInter must equal the served number exactly, even
    // when that is INT_MIN.
    if (valid) {
        EXPECT_TRUE(remoteIsInForce());
        EXPECT_EQ(zarvento().adTimerInter, Json::parse(placementText)["Configs"]["Config"]["SDK_adTimerInter"]);
    } else if (!Json::accept(placementText)) {
        EXPECT_FALSE(remoteIsInForce());
        EXPECT_TRUE(configuration().getPlceHolderObj(Placeholders::Reward)->RV.Enabled);
    }
    if (!Json::accept(thresholdText)) {
        // A newly made FirebaseManager holds the built-in thresholds, so they need not be repeated
        // here.
        EXPECT_NEAR(analytics().LtvDay1Top50, FirebaseManager().LtvDay1Top50, 1e-9);
    }

    ASSERT_NO_FATAL_FAILURE(askForEverything(player));
    EXPECT_FALSE(app().quitting());
    // A scale other than 1 would mean that some dialog or advert still holds the game up.
    EXPECT_EQ(app().game().clock.scale, 1);
    EXPECT_THAT(preferences().getFloat("userLevelLTV"), AllOf(Ge(0), Lt(1)));
}

class RemoteMutations : public TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, RemoteMutations, Range(0, Batches));

TEST_P(RemoteMutations, LeaveTheGamePlayable) {
    // Stops at the first failing seed, so its trace is not buried under those of later ones.
    for (int i = 0; i < SeedsPerBatch && !HasFailure(); ++i)
        playWithMutatedValues(GetParam() * SeedsPerBatch + i);
}

} // namespace

} // namespace plombix
