#include "services/local/StandIn.h"

#include <stdexcept>

namespace plombix {

void StandIn::record(const std::string& step, const std::string& details) const {
    // Recorded before the throw, so a broken step still shows up in the record.
    phone.calls.add(name_ + "." + step + (details.empty() ? "" : " " + details));
    if (throwingSteps.contains(step))
        throw std::runtime_error(name_ + "." + step + " is broken");
}

ServiceError StandIn::errorOf(const std::string& step) const {
    // A step set to fail says "Failed" even when the phone is offline as well.
    if (failingSteps.contains(step))
        return "Failed";
    if (!phone.online)
        return "Offline";
    return {};
}

void StandIn::request(const std::string& step, const std::string& details, Answer answer) const {
    record(step, details);
    // The error is worked out on arrival, so losing the connection in the meantime fails the
    // request.
    later([this, step, answer = std::move(answer)] { notify(answer, errorOf(step)); });
}

void StandIn::later(Callback answer) const {
    phone.deliver(latency, std::move(answer));
}

std::string describe(const TextPairs& pairs) {
    std::string text;
    for (const auto& [name, value] : pairs)
        text += " " + name + "=" + value;
    return text;
}

std::string describe(bool value) {
    return value ? "true" : "false";
}

} // namespace plombix
