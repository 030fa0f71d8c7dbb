#pragma once

#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalConsent.h"
#include "services/local/LocalDevice.h"
#include "services/local/LocalDirectNetwork.h"
#include "services/local/LocalGameAnalytics.h"
#include "services/local/LocalMediatingNetwork.h"
#include "services/local/LocalNotifications.h"
#include "services/local/LocalStore.h"

namespace plombix {

// One local stand-in for each outside service. None opens a connection or writes a file.
// The game knows only their interfaces; tests and tools reach them as `service<StandIns>()`.
struct StandIns {
    explicit StandIns(LocalPhone& phone) : phone(phone) {}

    LocalPhone& phone;
    LocalDevice device{phone};
    LocalConsent consent{phone};
    LocalAnalytics analytics{phone};
    LocalAttribution attribution{phone};
    LocalGameAnalytics gameAnalytics{phone};
    LocalDirectNetwork direct{phone};
    LocalMediatingNetwork mediating{phone};
    LocalStore store{phone};
    LocalNotifications notifications{phone};
};

// Makes them the running game's services.
void provideStandIns(PhoneScreen& screen);

} // namespace plombix
