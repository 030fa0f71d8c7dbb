#pragma once

#include "classic/GridMaskCounter.h"
#include "engine/Engine.h"
#include "engine/space/TextureCamera.h"
#include "engine/space/TriggerProbe.h"

namespace plombix {

// One cell of a paint scene: the brush cursor's touch uncovers its dab of paint.
class MaskEnableOnTrigger : public Component, public TriggerListener {
public:
    Ref<GridMaskCounter> gridMaskCounter;
    Ref<SpriteMask> spriteMask;
    Ref<RotationTween> tweenRotation;

private:
    void onTriggerEnter(Object& other) override;
};

} // namespace plombix
