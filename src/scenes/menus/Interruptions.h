#pragma once

#include "engine/Engine.h"

namespace plombix {

// The popups that stop the game. They lie above the fade, so that they can always be answered.

// The pause button and its popup. The button lies above the popups made before it, and under those made after.
Object& pauseControls(Object& parent, Vec2 at = {330, 474});

// The exit button and its popup.
Object& exitControls(Object& parent, Vec2 at, bool isMainMenu);

// The back key's quit panel, which lasts for the run.
void backKeyPanel(Scene& scene);

} // namespace plombix
