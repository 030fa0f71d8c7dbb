/*
 * Declares the builder that sceneList() puts first, under the name Splash.
 */
#pragma once

#include "engine/Scenes.h"

namespace plombix {

void buildSplash(Scene& scene);

} // namespace plombix
