/*
 * Builds the local services on one LocalPhone and registers each under the interface that the game
 * asks for.
 */
#include "services/local/StandIns.h"

#include "engine/App.h"

namespace plombix {

void provideStandIns(PhoneScreen& screen) {
    const auto all = std::make_shared<StandIns>(app().system().root().add("Phone").attach<LocalPhone>(screen));
    provide<StandIns>(all);
    // Each pointer shares ownership of the whole StandIns, so a member stays valid for as long as
    // its interface is held.
    provide<Device>({all, &all->device});
    provide<ConsentService>({all, &all->consent});
    provide<AnalyticsService>({all, &all->analytics});
    provide<AttributionService>({all, &all->attribution});
    provide<GameAnalyticsService>({all, &all->gameAnalytics});
    provide<DirectNetwork>({all, &all->direct});
    provide<MediatingNetwork>({all, &all->mediating});
    provide<StoreService>({all, &all->store});
    provide<NotificationService>({all, &all->notifications});
}

} // namespace plombix
