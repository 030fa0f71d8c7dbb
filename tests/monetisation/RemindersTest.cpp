/*
 * Checks that one reminder at a time is scheduled, a day after the player last came back, and that
 * the preference "Notification" switches it off. Returning from the background replaces the
 * reminder or, with the preference at 0, removes it.
 */
#include "monetisation/AdvertPlayer.h"

namespace plombix {

namespace {

using namespace testing;

constexpr double Day = 24 * 60 * 60;

TEST(Reminders, OneIsScheduledADayAfterTheLastReturnWithOneOfFourTexts) {
    AdvertPlayer player;
    const std::vector<Notification>& scheduled = player.services().notifications.scheduled();
    ASSERT_TRUE(player.reachesMenu());
    EXPECT_THAT(scheduled, ElementsAre(AllOf(Field(&Notification::title, "Plombix"), Field(&Notification::id, 1234))));

    std::set<std::string> texts;
    // The set must end up with all four texts. If each is equally likely, 40 rounds miss one about
    // 4 * 0.75^40 of the time, or 0.00004.
    for (int i = 0; i < 40; ++i) {
        player.spendInBackground(3600);
        // Guards the index below, and shows that a new reminder takes the place of the old one.
        ASSERT_THAT(scheduled, SizeIs(1));
        EXPECT_NEAR(scheduled[0].fireTime, service<Device>().localTime() + Day, 0.1);
        EXPECT_EQ(scheduled[0].repeatInterval, Day);
        texts.insert(scheduled[0].title + "|" + scheduled[0].text);
    }
    EXPECT_THAT(texts,
                UnorderedElementsAre("Hurry Up Dentist! 👩|Your patients are waiting! 🦷👦",
                                     "Hello Plombix! 👨|Time to fix those teeths! 🦷👧😣",
                                     "🕑 It's Dentist time!👩|🦷 Let's make those messed up teeth shiny! 😀",
                                     "🕑 It's clinic hour! 👨|🦷 You have new appointments 😣"));
}

TEST(Reminders, TheClinicsBellSwitchesBothOff) {
    AdvertPlayer player;
    ASSERT_TRUE(player.reachesMenu());
    preferences().setInt("Notification", 0);
    player.spendInBackground(1);
    EXPECT_THAT(player.services().notifications.scheduled(), IsEmpty());

    // The stored 0 outlasts the relaunch, and then the game does not even ask for permission.
    player.relaunch();
    ASSERT_TRUE(player.reachesMenu());
    EXPECT_THAT(player.calls({"notifications.send", "device.requestPermission"}), IsEmpty());
}

} // namespace

} // namespace plombix
