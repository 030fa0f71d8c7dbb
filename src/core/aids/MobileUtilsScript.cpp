#include "core/aids/MobileUtilsScript.h"

namespace plombix {

void MobileUtilsScript::onStart() {
    fps = object().add("FPS").attach<Text>(Lettering{.size = 25, .outline = Black, .outlineWidth = 2});
    fps->pivot = {0, 1};
    fps->object().layer = Layer::Dialog;
    start(FPS());
}

void MobileUtilsScript::onFrame() {
    fps->object().setPosition(screen().view().max - Vec2(150, 10));
}

Routine MobileUtilsScript::FPS() {
    for (;;) {
        const Clock before = clock();
        co_await seconds(frequency);
        const double rate = static_cast<double>(clock().frame - before.frame) / (clock().realNow - before.realNow);
        fps->text = toText("FPS: ", glm::roundEven(rate));
    }
}

} // namespace plombix
