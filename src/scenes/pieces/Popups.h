#pragma once

#include "scenes/pieces/Widgets.h"

// What popups hang from. Both kinds are made hidden.
namespace plombix {

// Above the scene and all its controls, and under its fade.
Object& hiddenPopup(Object& parent, const std::string& name);

// Above everything else in the game, with a veil that takes every hit.
Object& dialogRoot(Object& parent, const std::string& name);

// Makes the buttons in that branch sound when they are pressed; for those whose scripts are silent.
Object& withTapSounds(Object& branch);

} // namespace plombix
