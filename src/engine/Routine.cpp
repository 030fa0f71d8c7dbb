/*
 * Runs a chain of awaiting coroutines as one strand. Awaiting a routine passes control straight
 * into it and its end passes control back to the caller, with `current_` kept on the innermost
 * one. A Wait leaves its terms in the strand and gives control back to whoever resumed it; `due`
 * tests those terms before the next `resume`.
 */
#include "engine/Routine.h"

namespace plombix {

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    promise_type& promise = handle_.promise();
    promise.caller = caller;
    promise.strand = caller.promise().strand;
    return promise.strand->current_ = handle_;
}

// Neither the outermost routine nor one in a failed strand goes on to a caller. After a failure
// the callers stay suspended and cannot catch it; `resume` rethrows it instead.
std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller || promise.strand->failure_)
        return std::noop_coroutine();
    return promise.strand->current_ = promise.caller;
}

void Routine::promise_type::unhandled_exception() {
    strand->failure_ = std::current_exception();
    strand->stop();
}

void Wait::await_suspend(Routine::Handle waiter) const {
    Strand& strand = *waiter.promise().strand;
    strand.wait_ = *this;
    strand.wakeTime_ = strand.clock_.nowIn(time_) + duration_;
    strand.waitFrame_ = strand.clock_.frame;
}

Wait seconds(float duration) {
    return {duration, Time::Game, FramePhase::Routines};
}

Wait realSeconds(float duration) {
    return {duration, Time::Real, FramePhase::Routines};
}

Wait nextFrame() {
    return realSeconds(0);
}

Wait endOfFrame() {
    return {0, Time::Real, FramePhase::End};
}

Strand::Strand(Routine routine, std::string name, const Clock& clock)
    : root_(std::move(routine)), current_(root_.handle_), name_(std::move(name)), clock_(clock) {
    current_.promise().strand = this;
}

bool Strand::due(FramePhase phase) const {
    if (over() || phase != wait_.phase_)
        return false;
    // The frame test keeps a wait of zero from ending in the frame that began it.
    return phase == FramePhase::End ||
           (clock_.frame > waitFrame_ && clock_.nowIn(wait_.time_) + TimeSlack >= wakeTime_);
}

void Strand::resume() {
    if (orphaned())
        return stop();
    current_.resume();
    if (failure_)
        std::rethrow_exception(failure_);
}

// An expired subject anywhere in the chain ends the whole strand.
bool Strand::orphaned() const {
    for (Routine::Handle frame = current_; frame; frame = frame.promise().caller)
        if (const auto& subject = frame.promise().subject; subject && subject->expired())
            return true;
    return false;
}

} // namespace plombix
