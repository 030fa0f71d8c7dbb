/*
 * Moves its object to where the main camera sees the place; a camera must be running.
 */
#include "engine/space/ScreenPin.h"

#include "engine/space/Camera.h"

namespace plombix {

void ScreenPin::onLateFrame() {
    object().setPosition(Camera::main().toScreen(place_->position()));
}

} // namespace plombix
