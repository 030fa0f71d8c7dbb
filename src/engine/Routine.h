#pragma once

#include "engine/Clock.h"
#include "engine/Ref.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace plombix {

class Strand;

// Timed behaviour written as a coroutine. It does nothing until a script starts it or another routine awaits it.
// Take parameters by value or by Ref: a routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class Strand;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    promise_type() = default;

    // A method may run on another script than its own; it must not outlive its own.
    // Told apart by overload, because g++ 12 passes over a constructor that constrains this parameter.
    template <class First, class... Rest> promise_type(First&& first, Rest&&...) : subject(lifeOf(&first)) {}
    static std::optional<std::weak_ptr<void>> lifeOf(const Tracked* self) { return self->life(); }
    static std::optional<std::weak_ptr<void>> lifeOf(const void*) { return std::nullopt; }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Strand* strand = nullptr;
    Handle caller;
    std::optional<std::weak_ptr<void>> subject;
};

enum class FramePhase { Routines, End };

// What a routine waits for.
class [[nodiscard]] Wait {
public:
    Wait(float duration, Time time, FramePhase phase) : duration_(duration), time_(time), phase_(phase) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}

private:
    friend class Strand;

    float duration_;
    Time time_;
    FramePhase phase_;
};

Wait seconds(float duration);
Wait realSeconds(float duration);
Wait nextFrame();
Wait endOfFrame();

// A started routine, with those that it awaits.
class Strand {
public:
    Strand(Routine routine, std::string name, const Clock& clock);

    const std::string& name() const { return name_; }
    bool over() const { return stopped_ || root_.handle_.done(); }
    bool due(FramePhase phase) const;
    void resume(); // throws what the routine threw
    void stop() { stopped_ = true; }

private:
    friend class Routine;
    friend class Wait;

    bool orphaned() const;

    Routine root_;
    Routine::Handle current_;
    std::string name_;
    const Clock& clock_;
    Wait wait_ = nextFrame();
    double wakeTime_ = 0;
    uint64_t waitFrame_ = 0;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

} // namespace plombix
