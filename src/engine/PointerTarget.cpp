/*
 * Runs the action bound to a pointer event, and dips a button while it is pressed.
 */
#include "engine/PointerTarget.h"

#include "engine/Object.h"

#include <array>

namespace plombix {

void PointerTarget::handle(PointerEvent event) {
    // Must keep the order of PointerEvent, whose value is the index.
    const std::array bindings{&onDown, &onBeginDrag, &onDrag, &onUp, &onClick, &onEndDrag};
    if (const Action binding = *bindings[static_cast<size_t>(event)]) // a copy: it may bind another
        guarded(binding);
}

void Button::handle(PointerEvent event) {
    // Up ends the press even if interactable was cleared meanwhile.
    if (event == PointerEvent::Down || event == PointerEvent::Up)
        pressed_ = interactable && event == PointerEvent::Down;
    if (interactable)
        PointerTarget::handle(event);
}

void Button::animate() {
    constexpr float Dipped = 0.9f;
    constexpr float DipSpeed = 2; // of its size, a second
    object().dip = moveToward(object().dip, pressed_ ? Dipped : 1, DipSpeed * FrameTime);
}

// Pointer skips targets that are not running, so Up may never come.
void Button::onDisable() {
    pressed_ = false;
    object().dip = 1;
}

} // namespace plombix
