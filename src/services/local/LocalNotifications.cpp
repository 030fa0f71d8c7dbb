/*
 * Records notification calls and keeps the sent ones in order until cancelAll empties the list.
 */
#include "services/local/LocalNotifications.h"

namespace plombix {

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
    record("registerChannel", toText(channel.id, " \"", channel.name, "\" \"", channel.description,
                                     "\" importance=", static_cast<int>(channel.importance)));
}

void LocalNotifications::send(const Notification& notification, const std::string& channelId) {
    record("send", toText(channelId, " \"", notification.title, "\" \"", notification.text,
                          "\" every=", notification.repeatInterval));
    // The channel goes only into the record, not into the schedule. Sending the same notification
    // twice keeps two entries.
    schedule_.push_back(notification);
}

void LocalNotifications::cancelAll() {
    record("cancelAll");
    schedule_.clear();
}

} // namespace plombix
