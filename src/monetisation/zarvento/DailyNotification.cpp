/*
 * Replaces earlier reminders with one fresh repeating reminder, the first time it starts.
 * onStart() registers the channel before ScheduleCustom() sends to it. Old reminders are cancelled
 * even if none are wanted any more, so they stop. Failures are logged and do not reach the game.
 */
#include "monetisation/zarvento/DailyNotification.h"

#include "core/notifications/LOcalNotification.h"
#include "services/Device.h"
#include "services/NotificationService.h"

namespace plombix {

namespace {

constexpr const char* ProductName = "Plombix";
constexpr const char* channelID = "DailyNotification";
constexpr const char* channelName = "DailyNotificationCH";
constexpr int NotificationID = 1234;

} // namespace

void DailyNotification::onStart() {
    if (std::exchange(*isOnceDone, true))
        return;
    try {
        NotificationService& notifications = service<NotificationService>();
        if (remindersWanted()) {
            // Android 13 and later require this permission to be asked for at run time.
            service<Device>().requestPermission("android.permission.POST_NOTIFICATIONS");
            notifications.registerChannel(
                {.id = channelID, .name = channelName, .description = "Generic notifications"});
        }
        // Cancelling has to come before the scheduling below, or it would take the new reminder
        // with it.
        notifications.cancelAll();
        logDebug("Notification: Daily Notification Canceled.");
    } catch (const std::exception& failure) {
        logWarning("Notification: Exception in Scheduling...", failure.what());
    }
    // This is reached even if the block above failed, since its handler only logs.
    if (remindersWanted())
        ScheduleCustom();
}

void DailyNotification::ScheduleCustom() {
    // Hours become seconds, so 24 gives 86400. The same interval sets both the first firing and
    // the repeat, so scheduling afresh puts the next reminder a full interval away from now.
    const double interval = Hours * 3600.0;
    try {
        service<NotificationService>().send({.title = ProductName,
                                             .text = MessageText,
                                             .fireTime = service<Device>().localTime() + interval,
                                             .repeatInterval = interval,
                                             .id = NotificationID},
                                            channelID);
        logDebug("Notification: Scheduled Success.");
    } catch (const std::exception& failure) {
        logWarning("Notification: Exception in Creating...", failure.what());
    }
}

} // namespace plombix
