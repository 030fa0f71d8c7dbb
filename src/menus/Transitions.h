#pragma once

#include "engine/Engine.h"

namespace plombix {

// The steps that the menus' popups and changes of scene share.

inline constexpr const char* ButtonTap = "ButtonTap"; // the clip that a menu button carries

// Darkens the screen for a second, and clears it onto the loading panel.
Routine showLoadingPanel(Ref<Object> loadingPanel);
void leaveFor(const std::string& scene);

// A popup's dimming background. It takes all hits until it has faded away.
void dimIn(Image& background, float duration);
Routine dimOut(Ref<Image> background, float duration);

} // namespace plombix
