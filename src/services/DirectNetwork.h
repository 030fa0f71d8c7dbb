#pragma once

#include "services/AdvertKind.h"
#include "services/Answer.h"

#include <cstdint>
#include <memory>

namespace plombix {

enum class DirectPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Smart and Adaptive both span the screen; Adaptive also follows its orientation.
enum class BannerSize { Standard, Smart, Adaptive, MediumRectangle };

// What one impression earned.
struct AdvertPayment {
    std::int64_t micros = 0;
    std::string currency;

    float amount() const { return static_cast<float>(micros) / 1'000'000.0f; }
};

// One loaded full-screen advert, good for one show. It may be destroyed from within one of its events.
class DirectAdvert {
public:
    struct Events {
        Callback opened{};
        Callback closed{};
        Callback impression{};
        Callback clicked{};
        std::function<void(const std::string& error)> failedToShow{};
        std::function<void(const AdvertPayment&)> paid{};
    };

    virtual ~DirectAdvert() = default;

    virtual void listen(Events events) = 0;
    virtual bool canShow() const = 0;
    virtual void show(Callback onReward) = 0;
    virtual std::string response() const = 0;
    virtual void destroy() = 0;
};

// A banner or medium rectangle. It appears when it has loaded.
class DirectBanner {
public:
    struct Events {
        Callback loaded{};
        std::function<void(const std::string& error)> failedToLoad{};
        Callback opened{};
        Callback closed{};
        std::function<void(const AdvertPayment&)> paid{};
    };

    virtual ~DirectBanner() = default;

    virtual void load(const TextPairs& extras, Events events) = 0;
    // Takes it off the screen and ends its events.
    virtual void destroy() = 0;
};

// The advert network that serves its own adverts and hands out one object per advert.
class DirectNetwork {
public:
    // Gets the advert, or none and the reason.
    using Loaded = std::function<void(std::shared_ptr<DirectAdvert>, const std::string& error)>;

    virtual ~DirectNetwork() = default;

    virtual void raiseEventsOnMainLoop() = 0;
    virtual void start(Callback started) = 0;
    virtual void load(AdvertKind kind, const std::string& unit, Loaded loaded) = 0;
    virtual std::shared_ptr<DirectBanner> createBanner(const std::string& unit, BannerSize size,
                                                       DirectPosition position) = 0;
    // A unit that always fills and never pays out.
    virtual std::string testUnit(AdvertKind kind) const = 0;
};

} // namespace plombix
