/*
 * Declares a builder that fills the scene its caller passes in.
 */
#pragma once

#include "engine/Scenes.h"

namespace plombix {

void buildGameplayCommon(Scene& scene);

} // namespace plombix
