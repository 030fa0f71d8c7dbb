#pragma once

#include "engine/Engine.h"

namespace plombix {

// The gap that the pliers left. Its picture is the new tooth, switched off until that is brought.
class TeethAttach : public Script {
public:
    Ref<Object> tray;

private:
    void onContactEnter(Collider& other) override;
    Routine PopE();
};

} // namespace plombix
