/*
 * Writes game events to the record as readable lines and answers two requests, start and
 * updateRemoteValues.
 */
#include "services/local/LocalGameAnalytics.h"

#include <array>

namespace plombix {

void LocalGameAnalytics::start() {
    // Once started it stays started, even if a later start fails.
    request("start", {}, [this](const ServiceError& error) { started_ = started_ || !error; });
}

void LocalGameAnalytics::customEvent(const std::string& name, const TextPairs& parameters) {
    record("event", name + describe(parameters));
}

void LocalGameAnalytics::progressEvent(Progress progress, const std::string& environment, const std::string& stage) {
    // Indexed by the value of the enum, so the order must match it. Value 1 with "forest" and "3"
    // is recorded as "completed forest 3".
    constexpr std::array names{"started ", "completed ", "failed "};
    record("progress", names.at(static_cast<std::size_t>(progress)) + environment + " " + stage);
}

void LocalGameAnalytics::advertEvent(Advert advert, const std::string& location) {
    constexpr std::array names{"interstitial ", "reward ", "banner "};
    record("advert", names.at(static_cast<std::size_t>(advert)) + location);
}

void LocalGameAnalytics::updateRemoteValues(Callback done) {
    request("updateRemoteValues", {}, [done = std::move(done)](const ServiceError& error) {
        if (!error)
            done();
    });
}

} // namespace plombix
