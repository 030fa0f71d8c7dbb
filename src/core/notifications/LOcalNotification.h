#pragma once

#include "engine/Engine.h"

namespace plombix {

struct notificationListClass {
    std::string title;
    std::string content;
};

// False once the bell in the clinic's settings has been switched off.
bool remindersWanted();

// Keeps one reminder a day ahead of the last time that the game went to the background or came back.
class LOcalNotification : public Script {
private:
    void onCreate() override;
    void onPause(bool paused) override;
    static void replaceReminder(const notificationListClass& chosen);

    static inline Ref<LOcalNotification> instanceNotification;

    std::vector<notificationListClass> Notifications;
};

} // namespace plombix
