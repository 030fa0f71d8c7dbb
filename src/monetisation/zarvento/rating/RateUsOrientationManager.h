#pragma once

#include "engine/Engine.h"
#include "services/Device.h"

namespace plombix {

// Opens the variant of the five-star dialog that suits the screen.
class RateUsOrientationManager : public Script {
public:
    Ref<Object> LandscapeDialog;
    Ref<Object> PortraitDialog;

private:
    void onEnable() override {
        const Orientation orientation = service<Device>().orientation();
        const bool upright = orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
        (upright ? PortraitDialog : LandscapeDialog)->setActive(true);
    }
};

} // namespace plombix
