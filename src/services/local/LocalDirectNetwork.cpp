/*
 * Plays an advert network whose adverts and banners are objects handed to the caller. A
 * full-screen advert is created only once its request succeeds, while a banner exists at once and
 * makes its request in load. Both report through the events given to them, and both refer back to
 * the network, which has to outlive them.
 */
#include "services/local/LocalDirectNetwork.h"

#include <array>

namespace plombix {

namespace {

using Tile = PhoneScreen::Tile;

AdvertPayment paymentFor(AdvertKind kind) {
    return {.micros = AdvertStandIn::microsPerImpression(kind), .currency = "USD"};
}

// The table is indexed by the value of the position, so its order must follow the enum. Value 2
// gives {-1, 1}, the top left corner; a value past the end makes at() throw.
Tile::Anchor anchorOf(DirectPosition position) {
    constexpr std::array<Tile::Anchor, 7> anchors{{{0, 1}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}}};
    return anchors.at(static_cast<std::size_t>(position));
}

// Sizes other than MediumRectangle and Standard all become a wide banner.
Tile::Shape shapeOf(BannerSize size) {
    if (size == BannerSize::MediumRectangle)
        return Tile::Shape::Rectangle;
    return size == BannerSize::Standard ? Tile::Shape::Banner : Tile::Shape::WideBanner;
}

// The callbacks of both classes hold their object, so it outlives an owner who lets go of it in one of them.
class LocalAdvert : public DirectAdvert, public std::enable_shared_from_this<LocalAdvert> {
public:
    LocalAdvert(const AdvertStandIn& network, AdvertKind kind, std::string unit)
        : network(network), kind(kind), unit(std::move(unit)) {}

    void listen(Events listener) override { events = std::move(listener); }
    bool canShow() const override { return fresh; }
    std::string response() const override { return "local " + unit; }

    // An advert can be shown once: `fresh` is cleared as it is read, so a second show passes false
    // to present. shared_from_this needs the object to be owned by a shared_ptr, which load sees
    // to.
    void show(Callback onReward) override {
        const auto self = shared_from_this();
        network.present(kind, unit, std::exchange(fresh, false),
                        {.failed = [self](const std::string& error) { notify(self->events.failedToShow, error); },
                         .opened = [self] { self->reportImpression(); },
                         .clicked = [self] { notify(self->events.clicked); },
                         .rewarded = [onReward] { notify(onReward); },
                         .closed = [self] { notify(self->events.closed); }});
    }

    void destroy() override {
        network.record("destroy", nameOf(kind));
        fresh = false;
    }

private:
    // One opening raises three events in a fixed order: opened, impression, paid.
    void reportImpression() const {
        notify(events.opened);
        notify(events.impression);
        notify(events.paid, paymentFor(kind));
    }

    const AdvertStandIn& network;
    AdvertKind kind;
    std::string unit;
    Events events;
    bool fresh = true;
};

class LocalBanner : public DirectBanner, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(const AdvertStandIn& network, std::string unit, Tile look)
        : network(network), unit(std::move(unit)), look(std::move(look)) {}

    // Extras only go into the record and don't affect the request. The request's callback holds
    // the banner, so it survives until the answer even if its owner has dropped it.
    void load(const TextPairs& extras, Events listener) override {
        events = std::move(listener);
        if (!extras.empty())
            network.record("extras", nameOf(kind()) + describe(extras));
        network.requestAdvert(kind(), unit,
                              [self = shared_from_this()](const ServiceError& error) { self->arrive(error); });
    }

    void destroy() override {
        network.record("destroy", nameOf(kind()));
        // An answer still on its way can't be called back; arrive() checks this flag and drops it.
        destroyed = true;
        if (tile)
            network.phone.screen.removeTile(*tile);
    }

private:
    // The kind isn't stored but follows from the shape: Banner and WideBanner both count as a
    // banner.
    AdvertKind kind() const {
        return look.shape == Tile::Shape::Rectangle ? AdvertKind::Rectangle : AdvertKind::Banner;
    }

    void arrive(const ServiceError& error) {
        if (destroyed)
            return;
        if (error) {
            notify(events.failedToLoad, *error);
            return;
        }
        // The tile goes up before `loaded` is reported, so that a destroy() called from that event
        // finds a tile to remove. The tap callback keeps the banner alive for as long as the
        // screen holds it.
        tile = network.phone.screen.showTile(
            {.shape = look.shape, .anchor = look.anchor, .tapped = [self = shared_from_this()] { self->open(); }});
        notify(events.loaded);
        // Checked again because the `loaded` listener may have destroyed the banner, and then no
        // payment is reported.
        if (!destroyed)
            notify(events.paid, paymentFor(kind()));
    }

    void open() {
        notify(events.opened);
        network.followBanner(events.closed);
    }

    const AdvertStandIn& network;
    std::string unit;
    Tile look;
    Events events;
    std::optional<PhoneScreen::TileId> tile;
    bool destroyed = false;
};

} // namespace

void LocalDirectNetwork::raiseEventsOnMainLoop() {
    record("raiseEventsOnMainLoop");
}

void LocalDirectNetwork::start(Callback started) {
    startNetwork({}, std::move(started));
}

void LocalDirectNetwork::load(AdvertKind kind, const std::string& unit, Loaded loaded) {
    requestAdvert(kind, unit, [this, kind, unit, loaded = std::move(loaded)](const ServiceError& error) {
        // On failure the caller gets a null advert and the error text, on success an advert and an
        // empty text.
        loaded(error ? nullptr : std::make_shared<LocalAdvert>(*this, kind, unit), error.value_or(""));
    });
}

// Nothing is requested here; the banner stays without a tile until its own load() is answered.
std::shared_ptr<DirectBanner> LocalDirectNetwork::createBanner(const std::string& unit, BannerSize size,
                                                               DirectPosition position) {
    record("createBanner", unit);
    return std::make_shared<LocalBanner>(*this, unit, Tile{.shape = shapeOf(size), .anchor = anchorOf(position)});
}

std::string LocalDirectNetwork::testUnit(AdvertKind kind) const {
    return "test-" + nameOf(kind);
}

} // namespace plombix
