/*
 * Switches face pictures by hiding the old one before showing the new, with Q, W, E and R as keys
 * for four of them.
 */
#include "treatment/face/SetExpression.h"

namespace plombix {

void SetExpression::Pain() {
    show(*painGO);
    callLater("Happy", 4);
}

void SetExpression::PainExtreme() {
    show(*painExtreme);
    // Has to follow show, whose DisableAll switches this tween off.
    _tweenBase->setEnabled(true);
}

void SetExpression::DisableAll() {
    _tweenBase->setEnabled(false);
    // The simple picture isn't in this list, so it survives each switch.
    for (const Ref<Object>& picture : {happyGO, normalGO, painGO, painExtreme})
        picture->setActive(false);
}

void SetExpression::StartFace() {
    if (_faceRotation)
        _faceRotation->StartFaceAnim();
}

void SetExpression::StopFace() {
    if (_faceRotation)
        _faceRotation->StopFaceAnim();
}

void SetExpression::onFrame() {
    if (keys().wentDown(Key::Q))
        Happy();
    if (keys().wentDown(Key::W))
        Normal();
    if (keys().wentDown(Key::E))
        Pain();
    if (keys().wentDown(Key::R))
        Simple();
}

void SetExpression::show(Object& picture) {
    DisableAll();
    picture.setActive(true);
}

} // namespace plombix
