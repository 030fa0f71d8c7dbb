/*
 * Arms a tool with the tag its subclass has chosen and, when it touches the named target, disarms
 * it and leaves the opening to the subclass's openPopup. The canMove flag gates both the contact
 * and the pulsing.
 */
#include "treatment/openers/PopupOpener.h"

#include "core/SoundController.h"
#include "treatment/GameplayMainManager.h"

namespace plombix {

PopupOpener::PopupOpener(std::string dragTag, std::string targetName)
    : dragTag_(std::move(dragTag)), targetName_(std::move(targetName)) {
    answers("EnableTween", &PopupOpener::EnableTween);
}

void PopupOpener::EnableTween() {
    canMove = true;
    object().tag = dragTag_;
}

void PopupOpener::pulse(bool on) {
    if (canMove)
        get<ScaleTween>().setEnabled(on);
}

void PopupOpener::onContactEnter(Collider& other) {
    if (!canMove || other.object().name != targetName_)
        return;
    canMove = false; // or the end of this drag would set a spent tool pulsing
    // Takes back the tag that EnableTween gave, so one arming opens the popup once.
    object().tag = Untagged;
    other.setEnabled(false);
    other.object().child(0).setActive(false);
    sound().PlayPopupWooshSound();
    openPopup();
    GameplayMainManager::Instance()->DisableGreenOxygen();
}

} // namespace plombix
