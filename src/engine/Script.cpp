/*
 * Holds a script's routines and delayed calls and runs those that are due when asked. Stopping and
 * cancelling only set a flag; entries leave the lists at the end of `resumeRoutines` and
 * `runDueCalls`, so a routine or call may stop itself or others while it runs. New work is refused
 * while the object is inactive.
 */
#include "engine/Script.h"

#include <algorithm>

namespace plombix {

void Script::start(Routine routine, std::string name) {
    if (!object().active())
        return;
    // Each strand has its own allocation, so this reference holds even if the routine starts
    // others and the list grows.
    Strand& strand = *strands_.emplace_back(std::make_unique<Strand>(std::move(routine), std::move(name), clock()));
    guarded([&] { strand.resume(); });
}

void Script::stop(std::string_view name) {
    for (const auto& strand : strands_)
        if (strand->name() == name)
            strand->stop();
}

void Script::stopAllRoutines() {
    for (const auto& strand : strands_)
        strand->stop();
}

// Stopped routines are freed only here, where none of them can be in mid-step.
void Script::resumeRoutines(FramePhase phase) {
    // The count is taken first: a routine started during this pass has already run to its first
    // wait.
    for (size_t i = 0, count = strands_.size(); i < count; ++i)
        if (Strand& strand = *strands_[i]; strand.due(phase))
            guarded([&] { strand.resume(); });
    std::erase_if(strands_, [](const auto& strand) { return strand->over(); });
}

void Script::callLater(std::string name, float delay) {
    schedule(name, callByName(name), delay, std::nullopt);
}

void Script::callEvery(std::string name, float firstDelay, float interval) {
    schedule(name, callByName(name), firstDelay, interval);
}

void Script::after(float delay, Action call) {
    schedule({}, std::move(call), delay, std::nullopt);
}

void Script::schedule(std::string name, Action run, float delay, std::optional<float> interval) {
    if (object().active())
        calls_.push_back({std::move(name), std::move(run), clock().now + delay, interval});
}

Action Script::callByName(std::string name) {
    // The name is looked up when the call falls due, so an unknown one fails then and not when it
    // is scheduled.
    return [this, name = std::move(name)] {
        if (!receive(name))
            throw EngineError("call \"", name, "\" has no receiver");
    };
}

void Script::cancelCalls(std::string_view name) {
    for (Call& call : calls_)
        call.over |= call.name == name;
}

void Script::cancelAllCalls() {
    for (Call& call : calls_)
        call.over = true;
}

bool Script::isCalling(std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const Call& call) { return !call.over && call.name == name; });
}

void Script::runDueCalls() {
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        Call& call = calls_[i];
        if (call.over || clock().now + TimeSlack < call.due)
            continue;
        // Settled before the call runs. A single call is already over, so it no longer counts in
        // `isCalling` while it runs. A repeating one counts on from its due time, not from now:
        // due at 2 with an interval of 0.5, it is next due at 2.5 even if it ran at 2.1.
        call.over = !call.interval;
        call.due += call.interval.value_or(0);
        guarded(Action(call.run)); // a copy: the call may schedule others and so move the list
    }
    std::erase_if(calls_, [](const Call& call) { return call.over; });
}

bool Script::receive(std::string_view name) {
    const auto method = methods_.find(name);
    if (method == methods_.end())
        return false;
    guarded(method->second);
    return true;
}

void Script::dropWork() {
    stopAllRoutines();
    cancelAllCalls();
}

} // namespace plombix
