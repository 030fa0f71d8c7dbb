#pragma once

#include "engine/Engine.h"

namespace plombix {

// Wears away each patch of dirt that it rests on. A patch's first child is its hint.
class ToothCrown_DirtRemover : public Script {
public:
    int totalCollisions = 0; // patches to clean

private:
    void onContactStay(Collider& other) override;
    void finishPatch(Collider& dirt);

    int collisionNo = 0;
};

} // namespace plombix
