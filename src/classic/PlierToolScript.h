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

    Vec3 defaulUpperRotation{0};
    Vec3 defaulLowerRotation{0};
};

} // namespace plombix
