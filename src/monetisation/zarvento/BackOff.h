#pragma once

#include <algorithm>

namespace plombix {

// Waits of 2, 4, 8, 16 and 32 s, then 64 s for the rest of the run. A success in between does not shorten them.
class BackOff {
public:
    float nextDelay() {
        retryAttempt = std::min(retryAttempt + 1, 6);
        return static_cast<float>(1 << retryAttempt);
    }

private:
    int retryAttempt = 0;
};

} // namespace plombix
