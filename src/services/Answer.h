#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plombix {

// Outside services answer later, on the main loop, through callbacks of these shapes.
using Callback = std::function<void()>;
using ServiceError = std::optional<std::string>; // empty when all went well
using Answer = std::function<void(const ServiceError&)>;

// Named texts whose order is kept.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

// Runs a callback that its owner was free to leave out.
template <class Function, class... Arguments> void notify(const Function& callback, Arguments&&... arguments) {
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace plombix
