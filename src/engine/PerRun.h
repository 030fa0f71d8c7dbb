#pragma once

#include <functional>
#include <vector>

namespace plombix {

inline std::vector<std::function<void()>>& perRunResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// A static that is back at its first value in each new App, as it would be in a new process.
// A static Ref needs none: its target dies with the App.
template <class T> class PerRun {
public:
    explicit PerRun(T first = {}) : value_(first) {
        perRunResets().emplace_back([this, first] { value_ = first; });
    }
    PerRun(const PerRun&) = delete;

    PerRun& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
};

} // namespace plombix
