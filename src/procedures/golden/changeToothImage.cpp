/*
 * Fades one picture in and another out through repeated calls, each of which moves a stored
 * opacity by one step and cancels itself at the end. The two fades keep separate counters and put
 * them back to their starting values when done, so the next change begins afresh. Closing the
 * panel is a timed routine beside them.
 */
#include "procedures/golden/changeToothImage.h"

namespace plombix {

changeToothImage::changeToothImage() {
    answers("FadeInStart", &changeToothImage::FadeInStart);
    answers("FadeOutStart", &changeToothImage::FadeOutStart);
}

void changeToothImage::FadeIn(Object& currentImageGO) {
    currentImageGObj = currentImageGO.setActive(true);
    currentImageGO.opacity = alphaFadeIn;
    callEvery("FadeInStart", 0.1f, 0.1f);
}

void changeToothImage::FadeOut(Object& previousImageGO) {
    previousImageGObj = previousImageGO;
    callEvery("FadeOutStart", 0.1f, 0.1f);
}

void changeToothImage::ChangeImage(Object& previousImage, Object& currentImage) {
    FadeIn(currentImage);
    FadeOut(previousImage);
}

void changeToothImage::FadeInStart() {
    // Nine steps of 0.12 reach 1.08, shown as 1; the tenth call only resets. The old picture needs
    // about twenty steps of 0.05, so it is still fading when the new one is whole.
    if (alphaFadeIn < 1) {
        alphaFadeIn += 0.12f;
        currentImageGObj->opacity = std::min(alphaFadeIn, 1.f);
        return;
    }
    alphaFadeIn = 0;
    cancelCalls("FadeInStart");
}

void changeToothImage::FadeOutStart() {
    if (alphaFadeOut > 0) {
        alphaFadeOut -= 0.05f;
        previousImageGObj->opacity = std::max(alphaFadeOut, 0.f);
        return;
    }
    previousImageGObj->setActive(false);
    alphaFadeOut = 1;
    cancelCalls("FadeOutStart");
}

void changeToothImage::GoldToothPanelDisable() {
    BGPopUp->get<ScaleTween>().playBackward();
    Tray->get<PositionTween>().playBackward();
    start(IE_PanelDisable());
}

Routine changeToothImage::IE_PanelDisable() {
    // Leaves the backward tweens a second to play before the panel is switched off.
    co_await seconds(1);
    GreenSmoke->setActive(true);
    GoldToothPanel->setActive(false);
    co_await seconds(0.3f);
    goldenTeethTray->setActive(true);
}

} // namespace plombix
