/*
 * Runs a popup's entrance, its closing and its move to another scene as timed routines.
 */
#include "menus/popups/PopupParent.h"

#include "core/SoundController.h"

namespace plombix {

void PopupParent::CloseButton() {
    // A popIn() still waiting would scale the popup back to 1 while it closes.
    stop("popIn");
    start(close());
    sound().PlayButtonTapSound();
}

void PopupParent::PlayButton(std::string scene) {
    // Kept in a member because play() reads it only after its wait.
    sceneToLoad = std::move(scene);
    start(play());
    sound().PlayButtonTapSound();
}

Routine PopupParent::popIn() {
    sound().PlayPopupWooshSound();
    tween(popUp).scaleTo(1.3f, linear(0.5f));
    co_await seconds(0.45f);
    tween(popUp).scaleTo(1, local(0.2f));
}

Routine PopupParent::close() {
    tween(popUp).scaleTo(1.2f, local(0.2f));
    co_await seconds(0.15f);
    tween(popUp).scaleTo(0, linear(0.5f));
    co_await seconds(0.5f);
    parent->setActive(false);
}

Routine PopupParent::play() {
    _fade->FadeIn();
    co_await seconds(1.5f);
    scenes().load(sceneToLoad);
}

} // namespace plombix
