/*
 * Plays an advert network on the phone's own screen. Starting sets the flag that the answer to a
 * load depends on, and a full-screen advert becomes a card that reports through the caller's
 * callbacks.
 */
#include "services/local/AdvertStandIn.h"

#include <array>

namespace plombix {

void AdvertStandIn::startNetwork(const std::string& details, Callback started) {
    record("start", details);
    later([this, started = std::move(started)] {
        running_ = !failingSteps.contains("start");
        if (running_)
            notify(started);
    });
}

void AdvertStandIn::requestAdvert(AdvertKind kind, const std::string& unit, Answer answer) const {
    request("load", nameOf(kind) + " " + unit, [this, unit, answer = std::move(answer)](const ServiceError& error) {
        // Checked in the answer rather than on the call; both errors take precedence over the one
        // handed in.
        if (!running_)
            answer("NotStarted");
        else
            answer(unit.empty() ? "NoUnit" : error);
    });
}

void AdvertStandIn::present(AdvertKind kind, const std::string& unit, bool loaded, Showing showing) const {
    record("show", nameOf(kind) + " " + unit);
    // The advert is on the phone already, so showing it takes neither the network nor its latency.
    phone.deliver(0, [this, kind, loaded, showing = std::move(showing)] {
        // One card at a time: a show that finds another card up fails and never opens.
        if (!loaded || failingSteps.contains("show") || phone.screen.hasCard()) {
            showing.failed("CannotShow");
            return;
        }
        const bool rewards = kind == AdvertKind::Rewarded || kind == AdvertKind::RewardedInterstitial;
        phone.screen.showCard(
            {.tapped = showing.clicked, .rewarded = rewards ? showing.rewarded : Callback{}, .closed = showing.closed});
        showing.opened();
    });
}

void AdvertStandIn::followBanner(Callback returned) const {
    phone.deliver(0, [this, returned = std::move(returned)] {
        // With a card already up the tap does nothing, and returned is not called.
        if (!phone.screen.hasCard())
            phone.screen.showCard({.closed = returned});
    });
}

std::int64_t AdvertStandIn::microsPerImpression(AdvertKind kind) {
    // In the enumerators' order: Rewarded, number 4, earns 10000 micros, which is 0.01 of the
    // currency.
    constexpr std::array micros{250, 500, 2000, 4000, 10000, 8000};
    return micros.at(static_cast<std::size_t>(kind));
}

} // namespace plombix
