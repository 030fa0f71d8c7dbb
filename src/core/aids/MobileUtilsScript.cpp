/*
 * Shows a frame rate by counting how often the label is drawn and dividing that count by the real
 * time that passed.
 */
#include "core/aids/MobileUtilsScript.h"

namespace plombix {

void MobileUtilsScript::Label::draw(Painter& painter, const Brush& brush) const {
    ++timesDrawn;
    Text::draw(painter, brush);
}

void MobileUtilsScript::onStart() {
    fps = object().add("FPS").attach<Label>(Lettering{.size = 25, .outline = Black, .outlineWidth = 2});
    fps->pivot = {0, 1};
    fps->object().layer = Layer::Dialog;
    start(FPS());
}

void MobileUtilsScript::onFrame() {
    fps->object().setPosition(screen().view().max - Vec2(150, 10));
}

Routine MobileUtilsScript::FPS() {
    for (;;) {
        const double began = clock().realNow;
        co_await seconds(frequency);
        // Divides by the measured time because the wait can overrun: 90 draws in 1.5 seconds give
        // 60. The exchange zeroes the count for the next sample.
        const double rate = std::exchange(fps->timesDrawn, 0) / (clock().realNow - began);
        fps->text = toText("FPS: ", glm::roundEven(rate));
    }
}

} // namespace plombix
