#pragma once

#include "engine/Engine.h"

namespace plombix {

// Opens the pliers as they near a row of teeth.
class PlierToolScript : public Script {
public:
    Ref<Object> upperHandle, lowerhandle;

private:
    void onCreate() override;
    void onFrame() override;

    float defaulUpperXRotation = 0, defaulUpperYRotation = 0, defaulUpperZRotation = 0;
    float defaulLowerXRotation = 0, defaulLowerYRotation = 0, defaulLowerZRotation = 0;
};

} // namespace plombix
