#pragma once

#include "engine/Engine.h"

namespace plombix {

// Keeps a tool's handle toward the player however its holder turns, so that it never sinks into a cheek.
class FacingAhead : public Script {
    void onLateFrame() override { object().setRotation(fromEuler(Vec3(0))); }
};

} // namespace plombix
