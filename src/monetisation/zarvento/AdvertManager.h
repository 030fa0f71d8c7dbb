#pragma once

#include "core/Singleton.h"
#include "monetisation/zarvento/modules/AnalyticsWords.h"
#include "services/DirectNetwork.h"
#include "services/MediatingNetwork.h"

namespace plombix {

// What the managers of all formats and both networks share. Each lives as long as the component, so its handlers
// can stay with the networks for the whole run.
class AdvertManager : public Script {
public:
    static void log(const std::string& text);

protected:
    static DirectNetwork& directNetwork() { return service<DirectNetwork>(); }
    static MediatingNetwork& mediatingNetwork() { return service<MediatingNetwork>(); }

    // A request that a network refuses by throwing counts as a load that failed.
    static void loadDirect(AdvertKind kind, const std::string& unit, const DirectNetwork::Loaded& loaded);
    static void loadMediated(AdvertKind kind, const std::string& unit);
    template <class Advert> static void discard(std::shared_ptr<Advert>& advert);

    // A handler that passes a network's event on to a method.
    template <class Self, class... Parameters> auto handler(void (Self::*method)(Parameters...)) {
        return [self = static_cast<Self*>(this), method](Parameters... arguments) { (self->*method)(arguments...); };
    }

    // A handler that only logs the event.
    static Callback logging(std::string text);
};

} // namespace plombix
