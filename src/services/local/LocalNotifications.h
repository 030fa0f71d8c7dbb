#pragma once

#include "services/NotificationService.h"
#include "services/local/StandIn.h"

namespace plombix {

// Keeps the schedule and never fires it: nothing of the game runs once its window is closed.
class LocalNotifications : public NotificationService, public StandIn {
public:
    explicit LocalNotifications(LocalPhone& phone) : StandIn(phone, "notifications") {}

    void registerChannel(const NotificationChannel& channel) override;
    void send(const Notification& notification, const std::string& channelId) override;
    void cancelAll() override;

    const std::vector<Notification>& scheduled() const { return schedule_; }

private:
    std::vector<Notification> schedule_;
};

} // namespace plombix
