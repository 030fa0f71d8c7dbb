/*
 * Builds the world before the screens, because the screens are wired to the world's objects.
 */
#include "scenes/clinic/DentistGame.h"

#include "scenes/clinic/ClinicScreens.h"
#include "scenes/clinic/ClinicWorld.h"

namespace plombix {

void buildDentistGame(Scene& scene) {
    ClinicWorld world = buildClinicWorld(scene);
    buildClinicScreens(scene, world);
}

} // namespace plombix
