#pragma once

#include "treatment/tongue/TongueScreenManager.h"

namespace plombix {

// A germ on the tongue. A tap swaps its wriggling first child for its own startled picture, and then it bursts.
class TongueBacteria : public Script {
public:
    Sprite spriteOfPuchukBacteria;
    bool canDestroy = false; // it has been tapped

    void ObjectPointerDown();

private:
    void onStart() override { _tongueScreenManager = findScript<TongueScreenManager>(); }
    Routine PuchukAnimE();

    Ref<TongueScreenManager> _tongueScreenManager;
};

} // namespace plombix
