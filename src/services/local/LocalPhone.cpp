/*
 * Queues answers by due time and runs those that are due on each frame.
 */
#include "services/local/LocalPhone.h"

namespace plombix {

void LocalPhone::deliver(double delay, Callback answer) {
    pending_.emplace(clock().realNow + delay, std::move(answer));
}

void LocalPhone::onFrame() {
    // The strict comparison holds back an answer due exactly now. Each entry leaves the queue
    // before it runs, so a callback may deliver more.
    while (!pending_.empty() && pending_.begin()->first < clock().realNow)
        guarded(pending_.extract(pending_.begin()).mapped());
}

} // namespace plombix
