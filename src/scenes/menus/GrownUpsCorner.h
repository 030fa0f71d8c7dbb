#pragma once

#include "menus/title/MainMenu.h"

namespace plombix {

// A hidden popup with all that leads out of the game: the links, another game's icon and the rating popup.
Object& grownUpsCorner(Object& parent, MainMenu& menu);

} // namespace plombix
