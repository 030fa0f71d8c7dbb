#pragma once

#include "services/AdvertKind.h"
#include "services/local/StandIn.h"

#include <cstdint>

namespace plombix {

// What the two local advert networks have in common. Their steps are "start", "load" and "show".
class AdvertStandIn : public StandIn {
public:
    // The moments in the life of a full-screen advert.
    struct Showing {
        std::function<void(const std::string& error)> failed{};
        Callback opened{};
        Callback clicked{};
        Callback rewarded{};
        Callback closed{};
    };

    void requestAdvert(AdvertKind kind, const std::string& unit, Answer answer) const;
    void present(AdvertKind kind, const std::string& unit, bool loaded, Showing showing) const;
    // A tapped banner leads to a card, as a real one leads out of the app.
    void followBanner(Callback returned) const;

    static std::int64_t microsPerImpression(AdvertKind kind);

protected:
    using StandIn::StandIn;

    // A network that fails to start never says so.
    void startNetwork(const std::string& details, Callback started);

private:
    bool running_ = false;
};

} // namespace plombix
