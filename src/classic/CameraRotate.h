#pragma once

#include "engine/Engine.h"

namespace plombix {

// Trails behind a turning object, and tells a camera's animator when it has gone far to one side.
class CameraRotate : public Script {
public:
    Ref<Object> cam;
    Ref<Object> from, to;
    float speed = 0.1f;

private:
    void onLateFrame() override;
};

} // namespace plombix
