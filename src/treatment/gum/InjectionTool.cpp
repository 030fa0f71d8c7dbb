/*
 * Takes the syringe through one cycle per sore spot: a drag carries it, contact pins it to the
 * spot, a tap there starts the injection, and the coroutine sends it home. isCollided and
 * isPressed gate the cycle, so one tap counts after each contact. The number of contacts decides
 * in endInjection whether the tool is armed again or the turn passes on.
 */
#include "treatment/gum/InjectionTool.h"

#include "treatment/face/CharacterEyebrow.h"

namespace plombix {

void InjectionTool::onCreate() {
    TrayTool::onCreate();
    imgOfTool = stationaryGO->get<Image>();
    parentObj = object().parent();
}

void InjectionTool::ObjectBeginDrag() {
    takeHits(false);
    if (!mayHandle())
        return;
    _gameplayMainManager->disableSideToolRaycasts();
    sound().PlayButtonTapSound();
    followFinger();
    showInHand(true);
    seekContacts(true);
    pulse(false);
    object().setScale(1);
    hint->setActive(true);
    isBegin = true;
    maybeProtest();
    _gameplayMainManager->ZoomInMouth();
}

void InjectionTool::ObjectPointerUp() {
    if (mayHandle()) {
        goHome();
        showInHand(false);
        seekContacts(false);
        pulse(true);
        hint->setActive(false);
        _gameplayMainManager->ZoomOutMouth();
    }
    resetWithSideTools();
}

void InjectionTool::onContactEnter(Collider& other) {
    if (isCollided || other.tag() != "InjectionCollider")
        return;
    Object& site = other.object();
    _gameplayMainManager->toolSelected = true;
    // A spot that has been hit is switched off, so the second injection has to go elsewhere.
    other.setEnabled(false);
    imgOfOther = site.get<Image>();
    object().setParent(site);
    canMove = isBegin = false;
    tween(object()).moveTo(Vec3(-28.8f, -100.2f, 1), local(1));
    tween(object()).rotateTo(330, local(1));
    ++count;
    if (hint->childCount() > 0)
        hint->child(site.siblingIndex()).setActive(false);
    isCollided = true;
    sound().PlayPuttingTeethBackSound();
    start(PopE());
    hint->setActive(false);
    CharacterEyebrow::instance->PainExpression();
}

void InjectionTool::ObjectPointerDown() {
    if (!awaitsTap())
        return;
    isPressed = true;
    cryOuch();
    start(MoveBackE());
}

Routine InjectionTool::MoveBackE() {
    sound().PlayInjectionSound();
    imgOfOther->fadeTo(0, 2);
    // Three frames of half a second and the pause after them make 2.5 seconds, by which time the
    // two-second fade of the spot is over.
    for (const Sprite frame : inj) {
        injection->setSprite(frame);
        co_await seconds(0.5f);
    }
    co_await seconds(1);
    // The syringe has been a child of the spot since the contact, and goes back under its first
    // parent before it flies home.
    object().setParent(*parentObj);
    co_await showFor(finishParticle, 2);

    straighten();
    _gameplayMainManager->ZoomOutMouth();
    goHome();
    co_await seconds(0.5f);
    endInjection();
}

void InjectionTool::endInjection() {
    showInHand(false);
    injection->setSprite(defaultInjSpr);
    seekContacts(false);
    sound().PlayDoneEffectSound();
    // Cleared only now, so that neither a contact nor a tap can start another injection while this
    // one runs.
    isCollided = isPressed = false;
    // The count was raised at the contact: it is 1 after the first spot, which arms the tool
    // again, and 2 after the second.
    if (count < 2) {
        _gameplayMainManager->toolSelected = false;
        EnableTween();
    } else {
        CharacterEyebrow::instance->NormalExpression();
        _gameplayMainManager->NextTool();
    }
}

void InjectionTool::showInHand(bool inHand) {
    stationaryGO->setActive(!inHand);
    moveableGO->setActive(inHand);
}

} // namespace plombix
