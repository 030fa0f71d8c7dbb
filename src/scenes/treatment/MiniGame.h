#pragma once

#include "engine/Engine.h"

namespace plombix {

// A hidden game over the whole screen. Its body pops up when it is shown, and the backdrop, which takes all hits, comes
// and goes with the body's size.
struct MiniGame {
    MiniGame(Object& parent, const std::string& name, const std::string& backdropSprite);

    Object& root;
    Object& background;
    Object& body;
};

} // namespace plombix
