#pragma once

#include "engine/Engine.h"

namespace plombix {

// The arrow keys circle a camera around its target.
class CameraMovement : public Script {
public:
    Ref<Object> target;

private:
    void onFrame() override;
};

} // namespace plombix
