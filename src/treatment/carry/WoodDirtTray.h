/*
 * Gives the wood dish its own type, adding nothing to TweezerTray.
 */
#pragma once

#include "treatment/carry/TweezerTray.h"

namespace plombix {

class WoodDirtTray : public TweezerTray {};

} // namespace plombix
