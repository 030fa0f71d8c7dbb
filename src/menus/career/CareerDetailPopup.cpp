/*
 * Works as a chain: onStart empties the text and starts slideIn, which turns typing on; onFrame
 * adds characters until the message is whole, then starts slideOut.
 */
#include "menus/career/CareerDetailPopup.h"

#include "core/SoundController.h"

namespace plombix {

namespace {

void woosh() {
    if (SoundController::_instance)
        sound().PlayPopupWooshSound();
}

} // namespace

void CareerDetailPopup::onStart() {
    strOfTxt = std::exchange(txtString->text, {});
    PopupIn();
}

void CareerDetailPopup::onFrame() {
    if (!textAnimBool)
        return;
    timeElapsed += clock().delta * 8;
    const float typed = timeElapsed * wordsPerSecond;
    // At one word a second, half a second makes typed 4, and ceil(4) - 1 shows 3 characters. Once
    // typed exceeds the length, the whole message is showing.
    txtString->text = strOfTxt.substr(0, static_cast<size_t>(glm::max(glm::ceil(typed) - 1, 0.f)));
    if (typed > static_cast<float>(strOfTxt.size())) {
        textAnimBool = false;
        PopupOut();
    }
}

Routine CareerDetailPopup::slideIn() {
    co_await seconds(0.5f);
    woosh();
    tween(popup).moveToX(0, local(0.2f, Ease::OutBack));
    co_await seconds(0.2f);
    textAnimBool = true;
}

Routine CareerDetailPopup::slideOut() {
    co_await seconds(1);
    woosh();
    tween(popup).moveToX(1000, local(0.2f, Ease::InBack));
    co_await seconds(0.2f);
    object().setActive(false);
}

} // namespace plombix
