/*
 * Fades a light in and out without end from 2 s after the start, and can switch the mascot off for
 * a random few seconds.
 */
#include "menus/title/VELUN_MainMenuAnimation.h"

namespace plombix {

void VELUN_MainMenuAnimation::onStart() {
    light->setFade(0);
    after(2, [this] { LightAnim(); });
}

Routine VELUN_MainMenuAnimation::blink() {
    for (bool on = true;; on = !on) {
        light->fadeTo(on ? 1 : 0, 1, Time::Game);
        // The wait outlasts the 1 s fade, so one fade is over before the next begins.
        co_await seconds(1.1f);
    }
}

Routine VELUN_MainMenuAnimation::rest() {
    chumta->setEnabled(false);
    co_await seconds(static_cast<float>(randomInt(1, 5)));
    chumta->setEnabled(true);
}

} // namespace plombix
