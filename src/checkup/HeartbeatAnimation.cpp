/*
 * Alternates two sprites in an endless loop, each shown for 0.2 s, so one full beat takes 0.4 s.
 */
#include "checkup/HeartbeatAnimation.h"

namespace plombix {

Routine HeartbeatAnimation::beat() {
    Image& imgOfHeartbeat = get<Image>();
    co_await seconds(0.1f);
    while (true) {
        imgOfHeartbeat.setSprite(spriteOfHeartbeat1);
        co_await seconds(0.2f);
        imgOfHeartbeat.setSprite(spriteOfHeartbeat2);
        co_await seconds(0.2f);
    }
}

} // namespace plombix
