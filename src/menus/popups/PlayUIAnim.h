/*
 * Toggles the tween on its object, either on request or once by itself after `delay`, through the
 * name registered in the constructor.
 */
#pragma once

#include "engine/Engine.h"

namespace plombix {

// Opens or closes its object's tween.
class PlayUIAnim : public Script {
public:
    float delay = 0;
    bool playAutomatically = false;

    PlayUIAnim() { answers("PlayAnim", &PlayUIAnim::PlayAnim); }

    void PlayAnim() { get<TweenComponent>().toggle(); }

private:
    void onStart() override {
        if (playAutomatically)
            callLater("PlayAnim", delay);
    }
};

} // namespace plombix
