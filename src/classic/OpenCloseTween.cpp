#include "classic/OpenCloseTween.h"

namespace plombix {

void OpenCloseTween::open() {
    isOpen_ = true;
    show();
}

void OpenCloseTween::jump(bool open) {
    isOpen_ = open;
    progress_ = open ? 1 : 0;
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
    if (const bool shown = isOpen_ || progress_ > 0; shown != object().activeSelf())
        object().setActive(shown);
}

} // namespace plombix
