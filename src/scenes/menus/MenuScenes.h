/*
 * Declares the builders that each fill a given scene with one menu.
 */
#pragma once

#include "engine/Engine.h"

namespace plombix {

void buildMainMenu(Scene& scene);
void buildModeSelection(Scene& scene);
void buildSelectionScreen(Scene& scene);
void buildPatientCarousel(Scene& scene);

} // namespace plombix
