#include "Menus.h"
#include "core/MyConstants.h"
#include "menus/career/CareerModeSelection.h"
#include "menus/popups/PopupParent.h"
#include "menus/title/MainMenu.h"
#include "services/local/StandIns.h"

namespace plombix {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Title : Menus {
    // Turns a recorded "device.openLink X" into "X", in the order of opening. Taking the record
    // also drops its other calls, so a second call returns only links opened since.
    static std::vector<std::string> openedLinks() {
        constexpr std::string_view Prefix = "device.openLink ";
        std::vector<std::string> links;
        for (const std::string& call : service<StandIns>().phone.calls.take())
            if (call.starts_with(Prefix))
                links.push_back(call.substr(Prefix.size()));
        return links;
    }
};

TEST_F(Title, ThePlayButtonsSetTheMode) {
    // A treatment flag left from earlier, which entering the career has to clear.
    MyUtils::SetBool("GAMEPLAY_GOLDENTOOTH", true);
    press({"Career", "Close"});
    EXPECT_TRUE(inCareer());
    EXPECT_FALSE(MyUtils::GetBool("GAMEPLAY_GOLDENTOOTH"));
    EXPECT_TRUE(eventually([&] { return player.sees("AdvertBanner"); }));

    press({"Play"});
    const double pressed = player.time();
    EXPECT_FALSE(inCareer());
    player.wait(2);
    // Halfway through the four seconds of loading, the panel must be up and the menu beneath it
    // out of reach.
    EXPECT_TRUE(player.sees("LoadingPanel"));
    EXPECT_FALSE(player.canPress("Career"));
    EXPECT_EQ(nextScene(), "ModeSelection");
    EXPECT_NEAR(player.time() - pressed, 4, 0.1);

    press({"Clinic"});
    EXPECT_EQ(nextScene(), "Dentist Game");
}

TEST_F(Title, ShrinksOnlyOnASmallStubbyScreen) {
    struct Case {
        Vec2 pixels;
        float inches;
        float scale;
    };
    // The dpi is worked out from the diagonal: 1080 by 1920 is about 2203 pixels, so 6.4 inches
    // gives about 344 dpi. The second screen has the same shape but is larger, and the third is
    // small but tall, so neither shrinks.
    for (const Case& phone : {Case{{1080, 1920}, 6.4f, 0.8f}, {{1080, 1920}, 6.6f, 1}, {{1080, 2400}, 6, 1}}) {
        app().screen() = {.pixels = phone.pixels, .dpi = glm::length(phone.pixels) / phone.inches};
        // The scene is loaded anew so that it starts with the screen just set.
        player.load("MainMenu");
        EXPECT_FLOAT_EQ(player.object("Canvas").localScale.x, phone.scale) << phone.inches;
    }
}

TEST_F(Title, TheLinksLieInTheGrownUpsCorner) {
    player.wait(2);
    EXPECT_FALSE(player.canPress("GrownUps"));
    press({"Settings", "GrownUps", "Store", "More games", "Privacy", "CrossPromotion", "Close"});
    // Demands these four links in the order of the presses and no others.
    EXPECT_THAT(openedLinks(), ElementsAre(MyConstants::RATE_URL(), MyConstants::MORE_GAMES_URL(),
                                           MyConstants::PRIVACY_URL(), outsideLink("crossPromotion")));
    EXPECT_TRUE(eventually([&] { return player.canPress("Play"); }, 1));
}

TEST_F(Title, TheRatingPopupComesBackUntilItHasHadARating) {
    app().screen().pixels = Screen::Largest;
    // Returns as soon as the popup is seen and closes adverts meanwhile, which could otherwise
    // stand in its way.
    const auto comesUpWithin = [&](float time) { return eventually([&] { return player.sees("RatingPopup"); }, time); };
    press({"Settings", "GrownUps", "Rate us", "No"});
    // Lets the declined popup leave the screen, so that it is not taken for its own return.
    player.wait(1.2f);
    EXPECT_FALSE(comesUpWithin(100));
    // Counted from No, the popup must stay away for about 101 s and be back by about 152 s.
    ASSERT_TRUE(comesUpWithin(51));
    EXPECT_THAT(openedLinks(), IsEmpty());

    press({"Yes"});
    EXPECT_THAT(openedLinks(), ElementsAre(MyConstants::RATE_URL()));
    EXPECT_TRUE(MyUtils::GetBool("RateClicked"));
    player.wait(1.2f);
    // Longer than the wait after No, so a popup still on its timer would show up here.
    EXPECT_FALSE(comesUpWithin(160));
}

TEST_F(Title, EachFanSwitchesTheMusicAndFoldsAwayAgain) {
    // The flag tells whether switching off silences the loop at once; in the carousel it is still
    // playing right after the press.
    for (const auto& [scene, stopsAtOnce] :
         {std::pair{"MainMenu", true}, {"ModeSelection", true}, {"PatientCarousel", false}}) {
        SCOPED_TRACE(scene);
        player.load(scene);
        press({"Settings"});
        // If this tap counted, the fan would fold and the press on Music would find no button.
        player.tap("Settings"); // deaf while the fan moves
        press({"Music"});
        EXPECT_FALSE(MyUtils::GetBool("keysound"));
        EXPECT_EQ(player.object("Music").child(0).get<Image>().sprite().name(), "ui/icon/music_off");
        EXPECT_EQ(player.ear().loopsPlaying().empty(), stopsAtOnce);

        press({"Music", "Settings"});
        EXPECT_THAT(player.ear().loopsPlaying(), Contains("music/menu"));
        player.wait(0.7f);
        EXPECT_FALSE(player.canPress("Music") || player.canPress("Home"));
    }
    press({"Settings", "Home"});
    EXPECT_EQ(player.scene(), "MainMenu");
}

TEST_F(Title, ButtonsWhoseScriptsAreSilentAreHeardToo) {
    constexpr std::array Sounds{"effects/tool_tap", "effects/button_tap_1", "effects/button_tap_2",
                                "effects/popup_woosh"};
    // The order is a path: each button has to be reachable from where the one before it led, from
    // the grown-ups' corner through Play and Visit to the selection screen and Back.
    for (const char* button : {"Settings", "GrownUps", "Rate us", "No", "ExitButton", "Stay", "Play", "Settings",
                               "Settings", "Visit", "VideoLock3", "Back"}) {
        eventually([&] { return player.canPress(button); });
        // Lets the sounds of the previous button pass before the record is cleared, so they are
        // not credited to this one.
        player.wait(1.5f);
        player.ear().forget();
        press({button});
        EXPECT_TRUE(std::ranges::any_of(Sounds, [&](const char* name) { return player.ear().heard(name); })) << button;
    }
}

// No shipped button is bound to these.
TEST_F(Title, TheSpareWaysOutLeadToTheNamedScene) {
    press({"Settings", "GrownUps"});
    player.script<PopupParent>().PlayButton("ModeSelection");
    EXPECT_EQ(nextScene(), "ModeSelection");

    player.load("MainMenu");
    findScript<MainMenu>()->LoadSceneCustom("PatientCarousel");
    // The load asked for by the script is carried out by the next frame.
    player.frame();
    EXPECT_EQ(player.scene(), "PatientCarousel");

    CareerModeSelection::SelectCareerMode("SelectionScreen");
    player.frame();
    EXPECT_EQ(player.scene(), "SelectionScreen");
    EXPECT_TRUE(inCareer());
}

} // namespace

} // namespace plombix
