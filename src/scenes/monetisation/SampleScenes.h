#pragma once

#include "engine/Scenes.h"

// The monetisation component's test scenes, off the player's path.
namespace plombix {

void buildSampleSceneForAds(Scene& scene);
void buildSampleMenu(Scene& scene);

} // namespace plombix
