/*
 * Declares the entry point that fills a scene with the dentist game.
 */
#pragma once

#include "engine/Scenes.h"

namespace plombix {

void buildDentistGame(Scene& scene);

} // namespace plombix
