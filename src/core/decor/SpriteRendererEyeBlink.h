#pragma once

#include "engine/Engine.h"

namespace plombix {

// Blinks once or twice at a time by swapping the sprite of its own image.
class SpriteRendererEyeBlink : public Script {
public:
    Sprite spriteEyeFullOpen;
    Sprite spriteEyeHalfClose;
    Sprite spriteEyeFullClosed;

private:
    void onStart() override;
    Routine blink();
    Routine show(Sprite eyes, float duration);

    Ref<Image> srOfThis;
};

} // namespace plombix
