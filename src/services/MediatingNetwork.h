#pragma once

#include "services/AdvertKind.h"
#include "services/Answer.h"

#include <cstdint>

namespace plombix {

enum class MediatedPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// Who filled a unit, and what the impression earns in US dollars.
struct MediatedAdvert {
    std::string network;
    std::string unit;
    std::string format;
    double revenue = 0;
};

// The advert network that picks among others. Adverts are addressed by their unit and report per kind.
class MediatingNetwork {
public:
    // A choice left empty is not passed on.
    struct Options {
        std::string key;
        std::string userId;
        bool ageRestricted = false;
        std::optional<bool> userConsent{};
        std::optional<bool> doNotSell{};
    };

    using Event = std::function<void(const MediatedAdvert&)>;
    using Failure = std::function<void(const std::string& unit, const std::string& error)>;

    struct Events {
        Event loaded{};
        Failure failedToLoad{};
        Event displayed{};
        Failure failedToDisplay{};
        Event clicked{};
        Event paid{};
        Event rewarded{};
        Event hidden{};
    };

    virtual ~MediatingNetwork() = default;

    virtual void start(const Options& options, Callback started) = 0;
    virtual void listen(AdvertKind kind, Events events) = 0;
    virtual void showMediationDebugger() = 0;
    virtual void disableCreativeDebugger() = 0;

    // Full-screen adverts.
    virtual void load(AdvertKind kind, const std::string& unit) = 0;
    virtual bool isReady(AdvertKind kind, const std::string& unit) const = 0;
    virtual void show(AdvertKind kind, const std::string& unit) = 0;

    // Banners and medium rectangles: a view loads when it is created and appears once it is also shown.
    virtual void createView(AdvertKind kind, const std::string& unit, MediatedPosition position) = 0;
    virtual void setViewParameter(const std::string& unit, const std::string& name, const std::string& value) = 0;
    virtual void setViewBackground(const std::string& unit, std::uint32_t rgba) = 0;
    virtual void showView(AdvertKind kind, const std::string& unit) = 0;
    virtual void destroyView(AdvertKind kind, const std::string& unit) = 0;
};

} // namespace plombix
