#include "menus/BackButton.h"

namespace plombix {

void BackButton::onStart() {
    if (instance)
        return object().setActive(false).destroy();
    instance = this;
    object().keepAcrossScenes();
}

void BackButton::onFrame() {
    if (!PanelShowed && keys().wentDown(Key::Escape))
        EscapePressed();
}

void BackButton::EscapePressed() {
    stop("resume"); // or the last No would set the game going behind the panel
    start(logExit());
    PanelShowed = true;
    setTimeScale(0);
    PanelBg->setActive(true);
    opening().playForward();
}

void BackButton::Btn_Yes() {
    if (PanelShowed) // not while the panel shrinks away under a second tap on No
        app().quit();
}

void BackButton::Btn_No() {
    if (!std::exchange(PanelShowed, false))
        return;
    opening().playBackward();
    start(resume(), "resume");
}

Routine BackButton::logExit() {
    co_await nextFrame();
    logDebug("Exit Ads");
    logDebug("exit ad is calling");
}

Routine BackButton::resume() {
    co_await realSeconds(1);
    setTimeScale(1);
}

} // namespace plombix
