/*
 * Plays a mediating network in which adverts are addressed by kind and unit instead of by object.
 * Full-screen adverts go from load into `ready_` and leave it in show. Views are created, loaded
 * and shown in separate calls, and the tile appears once both the load has succeeded and showView
 * has been called. Events go to the one listener registered for the kind.
 */
#include "services/local/LocalMediatingNetwork.h"

#include <array>

namespace plombix {

namespace {

using Tile = PhoneScreen::Tile;

// The order must follow the enum, whose value is the index: value 4 gives {-1, 0}, the middle of
// the left edge.
Tile::Anchor anchorOf(MediatedPosition position) {
    constexpr std::array<Tile::Anchor, 9> anchors{
        {{-1, 1}, {0, 1}, {1, 1}, {0, 0}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    return anchors.at(static_cast<std::size_t>(position));
}

} // namespace

void LocalMediatingNetwork::start(const Options& options, Callback started) {
    // The key is a credential and stays out of the record.
    TextPairs choices{{"ageRestricted", describe(options.ageRestricted)}};
    // A choice that was not made is left out, which keeps it apart from a recorded "false".
    if (options.userConsent)
        choices.emplace_back("userConsent", describe(*options.userConsent));
    if (options.doNotSell)
        choices.emplace_back("doNotSell", describe(*options.doNotSell));
    startNetwork(options.userId + describe(choices), std::move(started));
}

void LocalMediatingNetwork::listen(AdvertKind kind, Events events) {
    // Replaces the previous listener of that kind. Events look the listener up when they fire, so
    // the new one also hears about adverts requested earlier.
    listeners_[kind] = std::move(events);
}

void LocalMediatingNetwork::showMediationDebugger() {
    record("showMediationDebugger");
}

void LocalMediatingNetwork::disableCreativeDebugger() {
    record("disableCreativeDebugger");
}

void LocalMediatingNetwork::load(AdvertKind kind, const std::string& unit) {
    requestAdvert(kind, unit, [this, slot = Slot{kind, unit}](const ServiceError& error) {
        if (error) {
            notify(listeners_[slot.first].failedToLoad, slot.second, *error);
            return;
        }
        // Marked ready before the report, so the listener can call show at once. As this is a set,
        // loading a unit twice still gives only one showing.
        ready_.insert(slot);
        report(&Events::loaded, slot);
    });
}

bool LocalMediatingNetwork::isReady(AdvertKind kind, const std::string& unit) const {
    return ready_.contains({kind, unit});
}

void LocalMediatingNetwork::show(AdvertKind kind, const std::string& unit) {
    const Slot slot{kind, unit};
    const auto failed = [this, kind, unit](const std::string& error) {
        notify(listeners_[kind].failedToDisplay, unit, error);
    };
    const auto opened = [this, slot] {
        report(&Events::displayed, slot);
        report(&Events::paid, slot);
    };
    // erase returns 1 if the advert was ready and 0 if not, so one step both tests for it and uses
    // it up. Another show needs another load.
    present(kind, unit, ready_.erase(slot) > 0,
            {.failed = failed,
             .opened = opened,
             .clicked = reporter(&Events::clicked, slot),
             .rewarded = reporter(&Events::rewarded, slot),
             .closed = reporter(&Events::hidden, slot)});
}

void LocalMediatingNetwork::createView(AdvertKind kind, const std::string& unit, MediatedPosition position) {
    const Slot slot{kind, unit};
    // A slot has one view at most. The old one goes with its tile, and its adaptive and wanted
    // settings are not carried over.
    removeView(slot);
    views_[slot] = {.position = position};
    requestAdvert(kind, unit, [this, slot](const ServiceError& error) {
        if (error) {
            notify(listeners_[slot.first].failedToLoad, slot.second, *error);
            return;
        }
        // Looked up again because the view may have been destroyed while the request was on its
        // way.
        if (const auto view = views_.find(slot); view != views_.end())
            view->second.loaded = true;
        report(&Events::loaded, slot);
        // The `loaded` listener may already have called showView and put the tile up; then this
        // does nothing.
        revealIfReady(slot);
    });
}

void LocalMediatingNetwork::setViewParameter(const std::string& unit, const std::string& name,
                                             const std::string& value) {
    record("setViewParameter", unit + describe({{name, value}}));
    const auto view = views_.find({AdvertKind::Banner, unit});
    // Only this name has an effect, and only until the tile is up, since the shape is chosen at
    // that moment. Any value but "true" turns it off.
    if (view != views_.end() && name == "adaptive_banner")
        view->second.adaptive = value == "true";
}

void LocalMediatingNetwork::setViewBackground(const std::string& unit, std::uint32_t rgba) {
    record("setViewBackground", toText(unit, " 0x", std::hex, rgba));
}

void LocalMediatingNetwork::showView(AdvertKind kind, const std::string& unit) {
    record("show", nameOf(kind) + " " + unit);
    if (const auto view = views_.find({kind, unit}); view != views_.end()) {
        // Remembered even if the view hasn't loaded yet; the answer to its request then reveals
        // it.
        view->second.wanted = true;
        revealIfReady(view->first);
    }
}

void LocalMediatingNetwork::destroyView(AdvertKind kind, const std::string& unit) {
    record("destroy", nameOf(kind));
    removeView({kind, unit});
}

// The member pointer picks which event of the kind's listener to raise. Revenue is converted from
// micros to whole units: 2500 micros become 0.0025.
void LocalMediatingNetwork::report(Event Events::*event, const Slot& slot) {
    const auto& [kind, unit] = slot;
    const double revenue = static_cast<double>(microsPerImpression(kind)) / 1e6;
    notify(listeners_[kind].*event,
           MediatedAdvert{.network = "LocalTips", .unit = unit, .format = nameOf(kind), .revenue = revenue});
}

Callback LocalMediatingNetwork::reporter(Event Events::*event, const Slot& slot) {
    return [this, event, slot] { report(event, slot); };
}

void LocalMediatingNetwork::removeView(const Slot& slot) {
    // Extracting takes the view out of the map before its tile is removed. For an unknown slot, or
    // a view without a tile, nothing is removed from the screen.
    const auto view = views_.extract(slot);
    if (view && view.mapped().tile)
        phone.screen.removeTile(*view.mapped().tile);
}

// Called from both the load answer and showView, so their order doesn't matter. The check for an
// existing tile keeps a view from being put up or paid for twice.
void LocalMediatingNetwork::revealIfReady(const Slot& slot) {
    const auto found = views_.find(slot);
    if (found == views_.end() || !found->second.loaded || !found->second.wanted || found->second.tile)
        return;
    View& view = found->second;
    const auto bannerShape = view.adaptive ? Tile::Shape::WideBanner : Tile::Shape::Banner;
    const auto tapped = [this, slot] {
        report(&Events::clicked, slot);
        followBanner({});
    };
    view.tile = phone.screen.showTile({.shape = slot.first == AdvertKind::Banner ? bannerShape : Tile::Shape::Rectangle,
                                       .anchor = anchorOf(view.position),
                                       .tapped = tapped});
    // Delivered with no delay, yet on a later frame, so the payment is never reported from inside
    // showView.
    phone.deliver(0, reporter(&Events::paid, slot));
}

} // namespace plombix
