/*
 * Schedules a daily reminder with a randomly chosen text. The first instance survives scene
 * changes and owns the texts. When the game is paused or resumed, it cancels what was scheduled
 * and, if reminders are wanted, sends a new one that is due a day later.
 */
#include "core/notifications/LOcalNotification.h"

#include "core/notifications/Emojis.h"
#include "services/Device.h"
#include "services/NotificationService.h"

namespace plombix {

namespace {

constexpr double Day = 24 * 60 * 60; // seconds

std::vector<notificationListClass> reminderTexts() {
    using E = Emojis;
    return {
        {toText("Hurry Up Dentist! ", E::womanDoctor), toText("Your patients are waiting! ", E::tooth, E::boy)},
        {toText("Hello Plombix! ", E::manDoctor), toText("Time to fix those teeths! ", E::tooth, E::girl, E::pain)},
        {toText(E::time, " It's Dentist time!", E::womanDoctor),
         toText(E::tooth, " Let's make those messed up teeth shiny! ", E::grinFace)},
        {toText(E::time, " It's clinic hour! ", E::manDoctor),
         toText(E::tooth, " You have new appointments ", E::pain)},
    };
}

} // namespace

bool remindersWanted() {
    // Reminders count as wanted until a 0 has been stored.
    return preferences().getInt("Notification", 1) != 0;
}

void LOcalNotification::onCreate() {
    // A scene that brings another copy must not add a second scheduler, so the newcomer removes
    // itself before it takes over the instance.
    if (instanceNotification) {
        remove();
        return;
    }
    instanceNotification = *this;
    object().keepAcrossScenes();
    Notifications = reminderTexts();
}

void LOcalNotification::onPause(bool /*paused*/) {
    try {
        // randomInt excludes its upper bound, so four texts give the indices 0 to 3.
        replaceReminder(Notifications[randomInt(0, static_cast<int>(Notifications.size()))]);
    } catch (const std::exception& failure) {
        logWarning("the reminder was not scheduled: ", failure.what());
    }
}

void LOcalNotification::replaceReminder(const notificationListClass& chosen) {
    NotificationService& notifications = service<NotificationService>();
    // Cancelling comes before the check, so that switching reminders off also drops the one
    // already scheduled.
    notifications.cancelAll();
    if (!remindersWanted())
        return;
    const NotificationChannel channel{.id = "channel_id",
                                      .name = "Default Channel",
                                      .description = "Generic notifications",
                                      .importance = NotificationChannel::Importance::High};
    // The channel is registered first because the notification refers to it by id.
    notifications.registerChannel(channel);
    notifications.send({.title = chosen.title,
                        .text = chosen.content,
                        .smallIcon = "icon_0",
                        .largeIcon = "icon_1",
                        .fireTime = service<Device>().localTime() + Day,
                        .repeatInterval = Day},
                       channel.id);
}

} // namespace plombix
