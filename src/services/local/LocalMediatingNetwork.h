/*
 * Stands in for a mediating advert network. Listeners are kept by kind, while adverts and views
 * are kept by kind and unit together, so the same unit name may be used under two kinds without a
 * clash.
 */
#pragma once

#include "services/MediatingNetwork.h"
#include "services/local/AdvertStandIn.h"

namespace plombix {

class LocalMediatingNetwork : public MediatingNetwork, public AdvertStandIn {
public:
    explicit LocalMediatingNetwork(LocalPhone& phone) : AdvertStandIn(phone, "mediating") {}

    void start(const Options& options, Callback started) override;
    void listen(AdvertKind kind, Events events) override;
    void showMediationDebugger() override;
    void disableCreativeDebugger() override;

    void load(AdvertKind kind, const std::string& unit) override;
    bool isReady(AdvertKind kind, const std::string& unit) const override;
    void show(AdvertKind kind, const std::string& unit) override;

    void createView(AdvertKind kind, const std::string& unit, MediatedPosition position) override;
    void setViewParameter(const std::string& unit, const std::string& name, const std::string& value) override;
    void setViewBackground(const std::string& unit, std::uint32_t rgba) override;
    void showView(AdvertKind kind, const std::string& unit) override;
    void destroyView(AdvertKind kind, const std::string& unit) override;

private:
    using Slot = std::pair<AdvertKind, std::string>;

    // A view passes through `loaded` and `wanted` in either order. `tile` is empty until both are
    // true, and filled from then until the view is removed.
    struct View {
        MediatedPosition position = MediatedPosition::TopCenter;
        bool adaptive = false;
        bool loaded = false;
        bool wanted = false;
        std::optional<PhoneScreen::TileId> tile{};
    };

    void report(Event Events::*event, const Slot& slot);
    Callback reporter(Event Events::*event, const Slot& slot);
    void removeView(const Slot& slot);
    void revealIfReady(const Slot& slot);

    // Outlives single adverts: a listener stays for later loads of its kind.
    std::map<AdvertKind, Events> listeners_;
    // Full-screen adverts that have loaded and have not been shown since.
    std::set<Slot> ready_;
    std::map<Slot, View> views_;
};

} // namespace plombix
