#pragma once

#include "engine/Engine.h"

namespace plombix {

// Each click takes its object one step toward what was clicked.
class MoveToClickPoint : public Script {
    void onFrame() override;
};

} // namespace plombix
