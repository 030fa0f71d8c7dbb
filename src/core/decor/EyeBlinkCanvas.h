#pragma once

#include "engine/Engine.h"

namespace plombix {

// Blinks by showing its own image, the closed eyes, over a face.
class EyeBlinkCanvas : public Script {
public:
    bool hasHalfEyeImg = false;
    Ref<Image> halfclose;

private:
    void onStart() override;
    void onEnable() override;
    Routine blink();

    Ref<Image> imgOfEyeBlink;
    bool isFirstTimeRunningScript = true;
};

} // namespace plombix
