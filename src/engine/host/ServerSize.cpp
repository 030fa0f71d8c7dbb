/*
 * Asks Xlib for the window's size through the native handles that SDL gives, and returns none when
 * either query fails.
 */
#include "engine/host/ServerSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace plombix {

std::optional<glm::ivec2> sizeOnTheServer(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the rest, so it must be set first.
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        !XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return std::nullopt;
    return glm::ivec2(attributes.width, attributes.height);
}

} // namespace plombix
