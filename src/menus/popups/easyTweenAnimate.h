#pragma once

#include "engine/Engine.h"

namespace plombix {

// Calls for attention by opening and closing its object's tween, over and over.
class easyTweenAnimate : public Script {
    void onStart() override { start(pulse()); }

    Routine pulse() {
        for (;;) {
            co_await seconds(0.5f);
            get<TweenComponent>().toggle();
            co_await seconds(0.9f);
            get<TweenComponent>().toggle();
            co_await seconds(0.5f);
        }
    }
};

} // namespace plombix
