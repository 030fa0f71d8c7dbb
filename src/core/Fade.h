#pragma once

#include "engine/Engine.h"

namespace plombix {

// The full-screen veil. It fades in real time, but waits in game time before it is switched off.
class Fade : public Script {
public:
    static inline Ref<Fade> _instance;

    bool delayFadeInStart = false;
    float delayAmount = 1;

    Fade() { answers("ScreenLoad", &Fade::ScreenLoad); }

    void ScreenLoad(); // the scene appears out of the dark
    void FadeIn();     // to dark, for a change of scene
    void FadeOut();
    void FadeInFadeOut();

private:
    void onStart() override;
    void clearOver(float duration);
    Routine blackOut();

    Ref<Image> imgOfFade;
};

} // namespace plombix
