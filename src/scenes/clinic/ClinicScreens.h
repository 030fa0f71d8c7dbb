#pragma once

#include "scenes/clinic/ClinicWorld.h"

namespace plombix {

// All that lies flat over the 3D clinic, and its sound.
void buildClinicScreens(Scene& scene, const ClinicWorld& world);

} // namespace plombix
