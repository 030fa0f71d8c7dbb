/*
 * Shows the sprites a tenth of a second apart, in an endless loop that awaits each run of frames
 * before the next.
 */
#include "menus/selection/CharacterAnimation.h"

namespace plombix {

namespace {

constexpr float FrameLength = 0.1f;
constexpr int WidestSmile = 6;

} // namespace

Routine CharacterAnimation::greet() {
    co_await seconds(FrameLength);
    for (;;) {
        co_await showFrames(0, WidestSmile);
        co_await seconds(1);
        // The limit is drawn afresh before each blink.
        for (int blinks = 0; blinks < randomInt(1, 4); ++blinks) {
            co_await showFrames(7, 9);
            co_await showFrames(9, 7);
        }
        co_await showFrames(WidestSmile, 0);
    }
}

Routine CharacterAnimation::showFrames(int first, int last) {
    const int step = first < last ? 1 : -1;
    // Shows both ends in either direction: 9 to 7 gives 9, 8, 7.
    for (int frame = first; frame != last + step; frame += step) {
        imgOfThis->setSprite(spriteCharacter[frame]);
        co_await seconds(FrameLength);
    }
}

} // namespace plombix
