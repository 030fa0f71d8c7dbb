/*
 * Plays a remote-settings and event-logging service from memory. Server values move in two steps:
 * fetch copies `served` into `fetched_`, and activate copies that into `active_`, which is what
 * the readers look at first. Fetched values therefore stay invisible until an activate succeeds.
 * Values are held as text and converted on reading.
 */
#include "services/local/LocalAnalytics.h"

#include <charconv>

namespace plombix {

namespace {

// With boolalpha a bool becomes "true" or "false", the spelling that flag() looks for.
std::string asText(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return toText(std::boolalpha, held); }, value);
}

// Text that doesn't start with a number, or whose number is out of range, leaves the zero in
// place. Trailing characters are ignored: "3.5" read as an integer gives 3.
template <class Number> Number asNumber(const std::string& text) {
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

void LocalAnalytics::checkDependencies(Answer answer) {
    requestLocally("checkDependencies", std::move(answer));
}

void LocalAnalytics::logEvent(const std::string& name, const NamedValues& parameters) {
    TextPairs texts;
    for (const auto& [parameter, value] : parameters)
        texts.emplace_back(parameter, asText(value));
    record("event", name + describe(texts));
}

void LocalAnalytics::listenForMessagingToken(std::function<void(const std::string& token)> listener) {
    request("messagingToken", {}, [listener = std::move(listener)](const ServiceError& error) {
        if (!error)
            listener("local-token");
    });
}

void LocalAnalytics::setDefaults(const NamedValues& values, Callback done) {
    std::string keys;
    for (const auto& [key, value] : values) {
        // Merges into the earlier defaults: a key that isn't in this call keeps its old value.
        defaults_[key] = asText(value);
        keys += (keys.empty() ? "" : " ") + key;
    }
    record("setDefaults", keys);
    later(std::move(done));
}

void LocalAnalytics::fetch(double cacheSeconds, Answer answer) {
    request("fetch", toText("cache=", cacheSeconds), [this, answer](const ServiceError& error) {
        // `served` is read when the answer arrives, so changes made while it is on its way still
        // count.
        if (!error)
            fetched_ = served;
        answer(error);
    });
}

void LocalAnalytics::activate(Answer answer) {
    requestLocally("activate", [this, answer = std::move(answer)](const ServiceError& error) {
        if (!error)
            active_ = fetched_;
        answer(error);
    });
}

std::string LocalAnalytics::text(const std::string& key) const {
    record("read", key);
    // An active value wins over a default, even when it is an empty string.
    for (const auto* values : {&active_, &defaults_})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return {};
}

std::int64_t LocalAnalytics::integer(const std::string& key) const {
    return asNumber<std::int64_t>(text(key));
}

double LocalAnalytics::number(const std::string& key) const {
    return asNumber<double>(text(key));
}

bool LocalAnalytics::flag(const std::string& key) const {
    const std::string value = text(key);
    return value == "true" || value == "1";
}

void LocalAnalytics::requestLocally(const std::string& step, Answer answer) const {
    // request() also reports an error when the phone is offline. Passing it on only for a step
    // listed in `failingSteps` lets these steps succeed without a connection.
    request(step, {}, [this, step, answer = std::move(answer)](const ServiceError& error) {
        answer(failingSteps.contains(step) ? error : ServiceError{});
    });
}

} // namespace plombix
