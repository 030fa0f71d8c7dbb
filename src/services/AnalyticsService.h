#pragma once

#include "services/Answer.h"

#include <cstdint>
#include <variant>

namespace plombix {

using AnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;

// The parameters of an event or the defaults of the remote values. Their order is kept and a name may repeat.
using NamedValues = std::vector<std::pair<std::string, AnalyticsValue>>;

// Events, remote configuration and the messaging token.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void checkDependencies(Answer answer) = 0;
    virtual void logEvent(const std::string& name, const NamedValues& parameters) = 0;
    virtual void listenForMessagingToken(std::function<void(const std::string& token)> listener) = 0;

    virtual void setDefaults(const NamedValues& defaults, Callback done) = 0;
    // Values younger than the cache time are reused without asking the server.
    virtual void fetch(double cacheSeconds, Answer answer) = 0;
    virtual void activate(Answer answer) = 0;

    // The activated value, else the default, else the type's zero.
    virtual std::string text(const std::string& key) const = 0;
    virtual std::int64_t integer(const std::string& key) const = 0;
    virtual double number(const std::string& key) const = 0;
    virtual bool flag(const std::string& key) const = 0;
};

} // namespace plombix
