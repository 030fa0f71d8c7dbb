/*
 * Answers a tap on a mode button with a pulse, and takes the player through the loading panel and
 * a fade to the scene.
 */
#include "menus/selection/ModeSelection.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "menus/Transitions.h"

namespace plombix {

void ModeSelection::onStart() {
    // The waits in loadMode() run in game time, which an earlier scene may have left stopped.
    setTimeScale(1);
    _soundController = findScript<SoundController>();
    _fade = findScript<Fade>();
    _soundController->PlayBgMusic();
}

void ModeSelection::Mode1ButtonMethod() {
    MyUtils::SetBool(MyConstants::CAREER_MODE, false);
    start(clickPulse(mode1Button));
    after(0.5f, [this] { start(loadMode("SelectionScreen")); });
}

void ModeSelection::Mode2ButtonMethod() {
    start(clickPulse(mode2Button));
    start(loadMode("Dentist Game"));
}

Routine ModeSelection::clickPulse(Ref<Object> btnGO) {
    btnGO->setScale(1);
    tween(btnGO).scaleTo(1.3f, local(0.15f));
    co_await seconds(0.14f);
    tween(btnGO).scaleTo(1, local(0.15f));
}

// Takes the name by value, since it is read only after 4 seconds of waits.
Routine ModeSelection::loadMode(std::string scene) {
    co_await showLoadingPanel(loadingGO);
    co_await seconds(2);
    _fade->FadeIn();
    co_await seconds(1);
    scenes().load(scene);
}

} // namespace plombix
