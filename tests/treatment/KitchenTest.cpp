/*
 * Mixes the toothpaste from a recipe that changes between visits, and then brushes a stain away
 * with it. A tap on the brush opens the kitchen, so `enter` starts most of the work. The tests
 * read the recipe to learn what is wanted, pour by dragging from the shelf to the bowl, and stir
 * with the stick. Once the paste is made, the brush gets its turn back.
 */
#include "TreatmentVisit.h"

#include <set>

namespace plombix {

namespace {

class Kitchen : public TreatmentVisit {
protected:
    static constexpr const char* Brush = "TeethBrushTool";
    // From the tag of an icon on the recipe to the name of the object on the shelf. The names are
    // looked up as written, small and capital letters included.
    static inline const std::map<std::string, std::string> Shelf{
        {"Tomato", "Tomato_Shelf"}, {"Cucumber", "Cucumber_shelf"}, {"Carrot", "Carrot_Shelf"}};

    void enter() {
        player.load("GameplayCareerMode_8");
        playUntilTurnOf(Brush);
        player.tap(Brush);
        player.wait(2);
    }

    // The names on the shelf of the vegetables that the recipe shows, or does not.
    std::vector<std::string> vegetables(bool onTheRecipe) {
        std::vector<std::string> names;
        for (const auto& [tag, name] : Shelf)
            if ((player.object("Recipe").search([&](Object& icon) { return icon.tag == tag; }) != nullptr) ==
                onTheRecipe)
                names.push_back(name);
        return names;
    }

    // Whether it stays over the bowl to be poured.
    bool pours(const std::string& name) {
        const Vec2 onShelf = placeOf(name);
        player.drag(onShelf, placeOf("Bowl"));
        // Asked as soon as the drag ends: a refused vegetable is already back in its place, an
        // accepted one is not. Honey is known by its stick instead.
        return name == "Honey_Shelf" ? player.sees("Honey_Stick") : glm::distance(placeOf(name), onShelf) > 1;
    }
};

TEST_F(Kitchen, TheRecipeIsHoneyAndAnyTwoOfTheVegetables) {
    std::set<std::string> leftOut;
    // If the draw is even, twelve visits leave each of the three out at least once in about 98
    // cases of 100.
    for (int visit = 0; visit < 12; ++visit) {
        enter();
        ASSERT_EQ(player.object("Recipe").childCount(), 3);
        ASSERT_EQ(vegetables(true).size(), 2);
        leftOut.insert(vegetables(false).at(0));
    }
    EXPECT_EQ(leftOut.size(), 3);
}

TEST_F(Kitchen, OnlyTheRecipeGoesInOnceAndOneAtATimeAndThenTheStickMakesThePaste) {
    enter();
    const std::vector<std::string> wanted = vegetables(true);
    EXPECT_FALSE(pours(vegetables(false).at(0)));
    EXPECT_TRUE(pours(wanted[0]));
    // While the first vegetable is being poured, nothing else is taken, wanted or not. After the
    // wait the same vegetable is refused for another reason: it is already in.
    EXPECT_FALSE(pours("Honey_Shelf"));
    EXPECT_FALSE(pours(wanted[1]));
    player.wait(2);
    EXPECT_FALSE(pours(wanted[0]));
    EXPECT_TRUE(pours("Honey_Shelf"));
    player.wait(3);
    EXPECT_FALSE(pours("Honey_Shelf"));
    // One ingredient is still missing, so the stick must not make the paste yet.
    player.tap("BowlStick");
    player.wait(1);
    EXPECT_FALSE(player.sees("Paste"));

    EXPECT_TRUE(pours(wanted[1]));
    player.wait(2.5f);
    player.tap("BowlStick");
    player.wait(4);
    EXPECT_TRUE(player.sees("Paste"));
    player.tap("BowlStick");
    // Of the 11.35 s, 4.15 have gone by, which leaves 7.2; the second tap on the stick must not
    // start them again.
    EXPECT_NEAR(secondsUntil([&] { return player.canPress(Brush); }), 11.35 - 4.15, 0.15);
    EXPECT_TRUE(pulses(Brush));
}

TEST_F(Kitchen, AStainYieldsToScrubbingInAboutFiveSecondsButNotToABrushHeldStill) {
    enter();
    playUntilTurnOf(Brush);
    // Held by `Ref`, as the object is gone at the end and the last check asks the reference
    // whether it still exists.
    const Ref<Object> stain = liveTargets("TeethYellownessCollider").at(0)->object();
    const Vec2 middle(stain->position());
    pickUp(player, player.object(Brush));
    player.move(middle);
    player.wait(10);
    EXPECT_GT(stain->get<Image>().color.a, 0.99f);

    // Two strokes there and back a second, each a little longer than the tooth is wide.
    const double began = player.time();
    // The sine is at 90 degrees after 0.125 s, 48 units to the right, and as far to the left at
    // 0.375 s. `player.move` is what advances the clock here, and the limit of 20 s ends the loop
    // if the stain does not yield.
    while (stain->get<Image>().color.a > 0 && player.time() < began + 20)
        player.move(middle + Vec2(48 * glm::sin(glm::radians(720 * static_cast<float>(player.time() - began))), 15));
    EXPECT_NEAR(player.time() - began, 5, 1);
    EXPECT_EQ(player.ear().timesHeard("effects/teeth_brush"), 1);

    player.up();
    player.wait(3);
    EXPECT_FALSE(stain);
    EXPECT_THAT(player.ear().loopsPlaying(), testing::Not(testing::Contains("effects/teeth_brush")));
}

} // namespace

} // namespace plombix
