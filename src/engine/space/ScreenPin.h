#pragma once

#include "engine/Script.h"

namespace plombix {

// Keeps a 2D object, such as particles or a hint, over a place in the main camera's picture.
class ScreenPin : public Script {
public:
    explicit ScreenPin(Object& place) : place_(place) {}

private:
    void onLateFrame() override;

    Ref<Object> place_;
};

} // namespace plombix
