/*
 * Plays blinks as a timed sequence of sprites, each shown by a nested routine that the blink loop
 * waits for.
 */
#include "core/decor/SpriteRendererEyeBlink.h"

namespace plombix {

void SpriteRendererEyeBlink::onStart() {
    srOfThis = get<Image>();
    start(blink());
}

Routine SpriteRendererEyeBlink::blink() {
    co_await seconds(2);
    while (true) {
        const int ran = randomInt(1, 4);
        // The upper bound is excluded, so this gives one or two blinks of 0.4 seconds each; the
        // pause after them is likewise 1 to 3 seconds.
        for (int animExecution = randomInt(1, 3); animExecution > 0; --animExecution) {
            co_await show(spriteEyeFullOpen, 0.1f);
            co_await show(spriteEyeHalfClose, 0.05f);
            co_await show(spriteEyeFullClosed, 0.1f);
            co_await show(spriteEyeHalfClose, 0.05f);
            co_await show(spriteEyeFullOpen, 0.1f);
        }
        co_await seconds(ran);
    }
}

Routine SpriteRendererEyeBlink::show(Sprite eyes, float duration) {
    srOfThis->setSprite(eyes);
    co_await seconds(duration);
}

} // namespace plombix
