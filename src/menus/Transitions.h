#pragma once

#include "engine/Engine.h"

namespace plombix {

// The steps that the menus' popups, buttons and changes of scene share.

inline constexpr const char* ButtonTap = "ButtonTap"; // the clip that a menu button carries

// Darkens the screen for a second, and clears it onto the loading panel.
Routine showLoadingPanel(Ref<Object> loadingPanel);
void leaveFor(const std::string& scene);

// A popup's dimming background. It takes all hits until it has faded away.
void dimIn(Image& background, float duration);
Routine dimOut(Ref<Image> background, float duration);

// Swells and shrinks twice, each of the four steps taking the time of `step`.
void beatTwice(Object& object, float rest, float swollen, TweenOptions step);

// A button's tap, and then the browser.
void tapLink(const std::string& url);

} // namespace plombix
