#pragma once

#include "engine/Script.h"
#include "services/local/CallRecord.h"
#include "services/local/PhoneScreen.h"

namespace plombix {

// What the stand-ins share: the connection, the screen, the record of calls and the answers still on their way.
// It runs on the system stage, so answers come even while an advert covers the game.
class LocalPhone : public Script {
public:
    explicit LocalPhone(PhoneScreen& screen) : screen(screen) {}

    PhoneScreen& screen;
    CallRecord calls;
    bool online = true;

    // After that many real seconds, and never within this frame.
    void deliver(double delay, Callback answer);

private:
    void onFrame() override;

    std::multimap<double, Callback> pending_; // by due time; equal times keep their order
};

} // namespace plombix
