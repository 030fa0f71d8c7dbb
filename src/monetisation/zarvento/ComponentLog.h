#pragma once

#include <exception>
#include <string>

namespace plombix {

// The component's log, for its parts that are not `Zarvento` itself.
void componentLog(const std::string& message);

// Runs work that calls an outside service. A failure is logged after the given words and goes no further.
template <class Work> bool attempt(const std::string& words, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        componentLog(words + failure.what());
        return false;
    }
}

} // namespace plombix
