/*
 * Swaps the sprites every 0.2 seconds; canAnim is tested once per pair, so a tapped germ comes to
 * rest on sprite2.
 */
#include "treatment/tongue/BacteriaAnimation.h"

namespace plombix {

Routine BacteriaAnimation::wriggle() {
    while (canAnim) {
        get<Image>().setSprite(sprite1);
        co_await seconds(0.2f);
        get<Image>().setSprite(sprite2);
        co_await seconds(0.2f);
    }
}

} // namespace plombix
