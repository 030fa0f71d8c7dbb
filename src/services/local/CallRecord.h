#pragma once

#include <deque>
#include <string>
#include <vector>

namespace plombix {

// What the stand-ins were asked, oldest first. Only the latest calls are kept, and only the start of a long one.
class CallRecord {
public:
    static constexpr std::size_t MostCalls = 1000;
    static constexpr std::size_t LongestCall = 400;

    void add(const std::string& call);
    // Hands out the calls and forgets them.
    std::vector<std::string> take();

private:
    std::deque<std::string> calls_;
};

} // namespace plombix
