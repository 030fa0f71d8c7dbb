/*
 * Opens a popup over a dimmed background and flips the stored career setting if the answer is yes.
 * Both answers go through shrink() first. No() then clears the dimming, while Yes() starts a fade
 * and reloads the selection.
 */
#include "menus/selection/SwitchGameMode.h"

#include "core/Fade.h"
#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/SoundController.h"
#include "core/Visit.h"
#include "menus/Transitions.h"

namespace plombix {

void SwitchGameMode::OpenPopUp() {
    sound().PlayButtonTap_1();
    sound().PlayPopupOpen();
    dimIn(*BG, 0.3f);
    tween(popup).scaleTo(1, local(0.3f, Ease::OutBack));
}

void SwitchGameMode::No() {
    // Stopping the named routine first makes a repeated tap restart the closing, so two of them do
    // not run side by side.
    stop("close");
    start(close(), "close");
}

void SwitchGameMode::PlayAnim(Ref<Animator> animation) {
    sound().PlayButtonTap_1();
    animation->play();
}

Routine SwitchGameMode::shrink() {
    co_await seconds(0.2f);
    sound().PlayPopupClose();
    tween(popup).scaleTo(0, local(0.3f, Ease::InBack));
}

Routine SwitchGameMode::close() {
    co_await shrink();
    co_await dimOut(BG, 0.3f);
}

Routine SwitchGameMode::switchMode() {
    co_await shrink();
    co_await seconds(0.1f);
    Fade::_instance->FadeInFadeOut();
    co_await seconds(1);
    // The setting is stored before the load, so that the reloaded scene starts with the new mode.
    MyUtils::SetBool(MyConstants::CAREER_MODE, !inCareer());
    scenes().load("SelectionScreen");
}

} // namespace plombix
