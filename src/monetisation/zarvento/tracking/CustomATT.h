#pragma once

#include "engine/Engine.h"
#include "services/Device.h"

namespace plombix {

// A game's own notice about tracking, in the variant that suits the screen.
class CustomATT : public Script {
public:
    Ref<Object> portait;
    Ref<Object> landscape;

private:
    void onStart() override {
        (service<Device>().orientation() == Orientation::LandscapeLeft ? landscape : portait)->setActive(true);
    }
};

} // namespace plombix
