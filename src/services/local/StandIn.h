#pragma once

#include "services/local/LocalPhone.h"

#include <set>

namespace plombix {

// The base of the local services. Each step is recorded as "service.step details" and can be told to misbehave.
class StandIn {
public:
    double latency = 0.16;               // seconds until an answer comes
    std::set<std::string> failingSteps;  // these answer with an error
    std::set<std::string> throwingSteps; // these throw at the caller

    void record(const std::string& step, const std::string& details = {}) const;
    // The error of a step that needs the network, if it has one.
    ServiceError errorOf(const std::string& step) const;
    // Records the step and answers it after the latency.
    void request(const std::string& step, const std::string& details, Answer answer) const;
    void later(Callback answer) const;

    LocalPhone& phone;

protected:
    StandIn(LocalPhone& phone, std::string name) : phone(phone), name_(std::move(name)) {}

private:
    std::string name_;
};

// For the record: " name=value" for each pair.
std::string describe(const TextPairs& pairs);
std::string describe(bool value);

} // namespace plombix
