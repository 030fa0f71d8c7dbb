#pragma once

#include <optional>
#include <string>

namespace plombix {

struct NotificationChannel {
    enum class Importance { Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon{};
    std::string largeIcon{};
    double fireTime = 0;       // seconds on the device's local clock
    double repeatInterval = 0; // seconds
    std::optional<int> id{};   // the service picks one when this is empty
};

// Reminders that the phone shows while the game is closed.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void send(const Notification& notification, const std::string& channelId) = 0;
    // Removes every notification of the app, scheduled or shown.
    virtual void cancelAll() = 0;
};

} // namespace plombix
