/*
 * Shrinks the germ away, then lets it grow back while it slides to a random listed place.
 */
#include "core/LoadingScreen.h"

namespace plombix {

Routine LoadingScreen::hop() {
    tween(germ2).scaleTo(0, linear(0.2f));
    // Longer than the 0.2 second shrink, so the germ has vanished before it moves.
    co_await seconds(0.5f);
    tween(germ2).moveTo(germ2Positions.at(randomInt(0, std::ssize(germ2Positions))), linear(0.2f));
    tween(germ2).scaleTo(1, linear(0.2f));
}

} // namespace plombix
