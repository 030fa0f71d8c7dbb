#pragma once

#include "engine/Ref.h"

#include <vector>

namespace plombix {

// A signal to whoever listens. Listeners add themselves when they are enabled and remove themselves when disabled.
template <class... Arguments> class Event {
public:
    template <class Listener> void add(Listener& listener, void (Listener::*handler)(Arguments...)) {
        handlers_.push_back({&listener, [&listener, handler](Arguments... values) { (listener.*handler)(values...); }});
    }

    void remove(const Tracked& listener) {
        std::erase_if(handlers_, [&](const Handler& handler) { return handler.listener == &listener; });
    }

    void raise(Arguments... values) const {
        for (const Handler& handler : std::vector(handlers_)) // a copy: a handler may add or remove others
            handler.call(values...);
    }

private:
    struct Handler {
        const Tracked* listener;
        std::function<void(Arguments...)> call;
    };

    std::vector<Handler> handlers_;
};

} // namespace plombix
