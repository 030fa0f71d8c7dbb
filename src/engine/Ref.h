#pragma once

#include "engine/Log.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace plombix {

// Anything that a Ref can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<void> life() const { return life_; }

private:
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

// A weak reference: it reads as absent once its target is destroyed. Using an absent one is a logged error.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), life_(target.life()) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!get())
            throw EngineError("a required ", className(typeid(T*)), " is missing");
        return *target_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

using Action = std::function<void()>;

// Binds a button or an event to a method; it does nothing once the target is gone.
template <std::derived_from<Tracked> T, class Method, class... Arguments>
Action action(T& target, Method method, Arguments... arguments) {
    return [target = Ref<T>(target), method, arguments...] {
        if (target)
            std::invoke(method, *target, arguments...);
    };
}

} // namespace plombix
