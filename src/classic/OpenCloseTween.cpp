/*
 * Moves one progress value between 0 (closed) and 1 (open) and draws it as scale or opacity.
 * Opening and closing set only the goal and animate() moves toward it, so a reversal midway
 * carries on from where it stands.
 */
#include "classic/OpenCloseTween.h"

namespace plombix {

void OpenCloseTween::open() {
    headFor(true);
}

void OpenCloseTween::close() {
    headFor(false);
}

void OpenCloseTween::jump(bool open) {
    progress_ = open ? 1 : 0;
    headFor(open);
}

void OpenCloseTween::headFor(bool open) {
    isOpen_ = open;
    // Or a second tap on the cross of a shrinking popup would bring it back.
    object().forEach([open](Object& part) {
        if (auto* button = part.find<Button>())
            button->interactable = open;
    });
    show();
}

void OpenCloseTween::animate() {
    progress_ = moveToward(progress_, isOpen_ ? 1 : 0, FrameTime / duration_);
    show();
}

void OpenCloseTween::show() {
    if (look_ == Look::Pop) {
        object().setScale(eased(Ease::OutBack, progress_));
    } else {
        object().opacity = eased(Ease::InOutSine, progress_);
        object().get<Image>().takesHits = isOpen_;
    }
    // While closing, the object stays active until progress reaches 0, or its motion would not be
    // seen.
    if (const bool shown = isOpen_ || progress_ > 0; shown != object().activeSelf())
        object().setActive(shown);
}

} // namespace plombix
