#include "core/Fade.h"

namespace plombix {

void Fade::onStart() {
    _instance = this;
    imgOfFade = get<Image>();
    if (delayFadeInStart)
        callLater("ScreenLoad", delayAmount);
    else
        ScreenLoad();
}

void Fade::ScreenLoad() {
    clearOver(2);
}

void Fade::FadeOut() {
    clearOver(1);
}

void Fade::FadeIn() {
    // An earlier fade must not switch the veil off in the middle of this one.
    cancelAllCalls();
    stopAllRoutines();
    imgOfFade->setEnabled(true);
    imgOfFade->takesHits = true;
    imgOfFade->setFade(0);
    imgOfFade->fadeTo(1, 1);
}

void Fade::FadeInFadeOut() {
    FadeIn();
    start(blackOut());
}

void Fade::clearOver(float duration) {
    imgOfFade->takesHits = false; // what a child can see, she can press
    imgOfFade->setFade(1);
    imgOfFade->fadeTo(0, duration);
    after(duration, [this] { imgOfFade->setEnabled(false); });
}

Routine Fade::blackOut() {
    co_await seconds(1.2f);
    clearOver(1);
}

} // namespace plombix
