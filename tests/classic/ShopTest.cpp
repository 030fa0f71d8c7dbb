/*
 * Buys and chooses tooth designs, chairs and patients through the shop and the gallery, and checks
 * coins, locks and what stands in the clinic. Tests put coins and unlocks straight into the
 * preferences and take prices from the game's own economy data, so they hold when prices change.
 * Returning with comeBackAnotherDay() then shows whether a purchase or choice was really stored.
 * Lists and price tables count from 0, while patient buttons and SelectedPlayer count from 1.
 */
#include "FrontDesk.h"
#include "classic/CharacterManager.h"
#include "classic/CharacterSelection.h"

#include <climits>
#include <numeric>

namespace plombix {
namespace {

using testing::ElementsAre;

// Reads prices and patients from the loaded game, so its helpers can be used once the clinic scene
// is there.
class ClinicShop : public FrontDesk {
protected:
    static const LevelManager::EconomyData& prices() { return game().levelManager->_EconomyData; }
    static std::vector<int> patientsShown() { return shown(game().characterManager->characters); }

    // Counts the buttons whose child of that name the player can actually see, so the shop tab in
    // question has to be open.
    int marked(const std::vector<Ref<Object>>& buttons, const std::string& mark) {
        return static_cast<int>(std::ranges::count_if(
            buttons, [&](const Ref<Object>& button) { return player.sees(button->child(mark)); }));
    }
};

TEST_F(ClinicShop, ADesignCostsExactlyItsPrice) {
    arrive();
    const int price = prices().teethPrices[0];
    // First one coin short, then the exact price: the first round must change nothing, the second
    // must leave 0 coins and one lock fewer.
    for (const int coins : {price - 1, price}) {
        store({{"coins", coins}});
        press("Shop");
        EXPECT_EQ(ui().TeethUnlockText->text, toText("UNLOCK $", price));
        EXPECT_EQ(player.sees(*ui().TeethUnlockDisabledBtn), coins < price);
        press("BuyTeeth");
        player.wait(0.6f);
        EXPECT_EQ(stored("coins"), coins < price ? coins : 0);
        EXPECT_EQ(marked(ui().teethDesignsShop, "lock"), coins < price ? 8 : 7);
        press("Close");
    }
    EXPECT_EQ(coinsShown(), "0");
    EXPECT_NE(stored("TeethDesign"), 0);
}

TEST_F(ClinicShop, EightPurchasesBuyEveryChair) {
    store({{"coins", 100000}});
    arrive();
    press("Shop");
    press("ChairTab");
    // One round more than there are chairs to buy; the ninth must neither charge nor change the
    // chair on show.
    for (int purchase = 0; purchase < 9; ++purchase) {
        press("BuyChair");
        player.tap("BuyChair"); // an impatient second tap, in vain while the first shuffles
        player.wait(1);
        EXPECT_THAT(shown(ui().chairopen), ElementsAre(stored("ChairDesign")));
        EXPECT_EQ(marked(ui().ChairDesignsShop, "hover"), 1);
        if (purchase == 0) {
            // Two taps in quick succession move the price on by one step, not two.
            EXPECT_EQ(stored("ChairPrice"), 1);
        }
    }
    EXPECT_EQ(marked(ui().ChairDesignsShop, "lock"), 0);
    EXPECT_EQ(ui().ChairUnlockText->text, "More Coming Soon");
    // Each price in the list has been paid exactly once.
    EXPECT_EQ(stored("coins"), 100000 - std::reduce(prices().ChairPrices.begin(), prices().ChairPrices.end()));
}

TEST_F(ClinicShop, QuittingDuringTheShuffleKeepsThePrize) {
    store({{"coins", 1000}});
    arrive();
    press("Shop");
    // A plain tap instead of press(), which would wait afterwards; the relaunch has to fall into
    // the shuffle.
    player.tap("BuyTeeth");
    comeBackAnotherDay();
    press("Shop");
    EXPECT_EQ(coinsShown(), toText(1000 - prices().teethPrices[0]));
    EXPECT_EQ(marked(ui().teethDesignsShop, "lock"), 7);
}

TEST_F(ClinicShop, OnlyWhatIsOwnedCanBeChosen) {
    store({{"TeethUnlock4", 1}, {"ChairUnlock2", 1}});
    arrive();
    // Design5 and Chair3 are not owned. They are pressed right after the owned ones and must not
    // take the choice away from them.
    for (const char* button : {"Shop", "Design4", "Design5", "AvatarTab", "BlingTab", "ChairTab", "Chair2", "Chair3"})
        press(button);
    EXPECT_THAT(shown(ui().chairopen), ElementsAre(2));
    comeBackAnotherDay();
    press("Shop");
    EXPECT_TRUE(player.sees(ui().teethDesignsShop[4]->child("hover")));
    EXPECT_THAT(shown(ui().chairopen), ElementsAre(2));
}

TEST_F(ClinicShop, APatientIsBoughtOnlyWithEnoughCoinsAndThenStays) {
    arrive();
    // Index 1 is the price of Char_2, and the same patient turns up as index 1 in patientsShown().
    const int price = prices().CharacterPrice[1];
    store({{"coins", price - 1}});
    for (const char* button : {"Patients", "Char_2", "YesBuy"})
        press(button);
    EXPECT_TRUE(player.sees("NotEnoughCoins"));
    EXPECT_EQ(stored("coins"), price - 1);
    // A refused purchase must not leave the key behind at all, not even with a 0.
    EXPECT_FALSE(preferences().has("Character_2"));
    press("Close");

    store({{"coins", price}});
    for (const char* button : {"2", "YesBuy", "Close"})
        press(button);
    EXPECT_EQ(coinsShown(), "0");
    EXPECT_THAT(patientsShown(), ElementsAre(1));
    EXPECT_TRUE(player.canPress("TapToStart"));
    comeBackAnotherDay();
    EXPECT_THAT(patientsShown(), ElementsAre(1));
}

TEST_F(ClinicShop, DraggingReachesTheLastPatientAndChoosesNobody) {
    store({{"Character_18", 1}});
    arrive();
    press("Patients");
    waitFor("Char_1");
    // The last patient is owned but lies outside the gallery's window, so only dragging can bring
    // the card within reach.
    EXPECT_FALSE(player.canPress("Char_18"));
    for (int swipe = 0; swipe < 3; ++swipe)
        player.drag({250, 0}, {-250, 0});
    // The swipes began and ended on cards; had one been taken for a tap, the offer to buy would be
    // open.
    EXPECT_FALSE(player.sees("BuyPatient"));
    press("Char_18");
    EXPECT_EQ(stored("SelectedPlayer"), 18);
}

// Cards that the gallery's window cuts through the middle would show their prices in part.
TEST_F(ClinicShop, TheGalleryComesToRestOnWholeCards) {
    arrive();
    press("Patients");
    waitFor("Char_1");
    const auto& cards = player.script<CharacterSelection>()._goPlayers;
    for (const float swipe : {-60.f, -150.f, -330.f, 40.f, 500.f, -900.f}) {
        player.drag({400, 640}, {400 + swipe, 640}, 2 * Player::FingerSpeed);
        // Lets the gallery glide to rest, as positions are judged only after it has settled.
        player.wait(1.5f);
        int whole = 0;
        for (const Ref<Object>& card : cards) {
            const float x = card->position().x;
            // Centres up to 241 from the middle are wholly inside the window and those beyond 470
            // wholly outside; anything between would be cut by the edge.
            EXPECT_TRUE(glm::abs(x) < 241 || glm::abs(x) > 470) << "card at " << x << " after a swipe of " << swipe;
            whole += glm::abs(x) < 241;
        }
        EXPECT_EQ(whole, 9) << "after a swipe of " << swipe;
    }
}

TEST_F(ClinicShop, StoredValuesOutOfRangeFallBack) {
    // Tries values just outside the lists as well as the extremes of int, where adding or
    // subtracting one would overflow.
    for (const int bad : {-1, 19, INT_MAX, INT_MIN}) {
        for (const char* key : {"TeethDesign", "ChairDesign", "TeethPrice", "ChairPrice", "SelectedPlayer", "coins",
                                "studioReward", "RewarProgressText"})
            store({{key, bad}});
        // The bar is a float, so it gets a value of its own: not a number in the negative rounds,
        // half full in the others.
        preferences().setFloat("RewarProgressBar", bad < 0 ? std::nanf("") : 0.5f);
        comeBackAnotherDay();
        // Goes through the screens that use these values as indexes or prices; reaching the end of
        // the list shows that they still open and close.
        for (const char* button : {"Shop", "BuyTeeth", "ChairTab", "BuyChair", "Close", "Patients", "Close"})
            press(button);
        EXPECT_THAT(shown(ui().chairopen), ElementsAre(0));
        EXPECT_THAT(patientsShown(), ElementsAre(0));
        // Neither purchase went through, not even with INT_MAX coins, so the stored number is left
        // as it was.
        EXPECT_EQ(stored("coins"), bad);
    }
}

} // namespace
} // namespace plombix
