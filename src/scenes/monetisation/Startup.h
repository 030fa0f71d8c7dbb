/*
 * The opening scene, which also sets up adverts and the daily reminder.
 */
#pragma once

#include "engine/Scenes.h"

namespace plombix {

void buildStartup(Scene& scene);

} // namespace plombix
