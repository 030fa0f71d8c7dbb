#pragma once

#include "engine/Engine.h"

namespace plombix {

// A dish that slides in beside the mouth to take what is picked out of it.
class DirtTray : public Script {
public:
    static constexpr Vec2 OutOfSight{-615, 0};

    void TweenEnable() { _tweenPosition->setEnabled(true); }

private:
    void onCreate() final { _tweenPosition = get<PositionTween>(); }

    Ref<PositionTween> _tweenPosition;
};

} // namespace plombix
