#pragma once

#include "engine/Engine.h"

namespace plombix {

// The crown in the hand. At the stump it gives way to the fitted one, which is the target's first child.
class ToothCrown_Crown : public Script {
    void onContactEnter(Collider& other) override;
};

} // namespace plombix
