/*
 * Keeps the latest calls, cut to LongestCall characters, and logs each one. Once MostCalls are
 * held the oldest makes room, and taking them empties the record.
 */
#include "services/local/CallRecord.h"

#include "engine/Log.h"

namespace plombix {

void CallRecord::add(const std::string& call) {
    if (calls_.size() == MostCalls)
        calls_.pop_front();
    calls_.push_back(call.substr(0, LongestCall));
    logDebug("call: " + calls_.back());
}

std::vector<std::string> CallRecord::take() {
    std::vector<std::string> taken(calls_.begin(), calls_.end());
    calls_.clear();
    return taken;
}

} // namespace plombix
