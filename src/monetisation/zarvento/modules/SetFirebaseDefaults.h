#pragma once

#include "engine/Engine.h"

namespace plombix {

// Shows how a game adds remote values of its own.
class SetFirebaseDefaults : public Script {
private:
    void onStart() override;
};

} // namespace plombix
