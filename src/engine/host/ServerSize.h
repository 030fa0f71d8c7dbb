#pragma once

#include <glm/vec2.hpp>

#include <optional>

struct SDL_Window;

namespace plombix {

// The window's size as the X server has it, in pixels; none on another window system. SDL takes a window that it
// has asked to fill the screen for as large as the screen at once, and stays of that mind when no window manager is
// there to grant it.
std::optional<glm::ivec2> sizeOnTheServer(SDL_Window* window);

} // namespace plombix
