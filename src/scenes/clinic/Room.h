#pragma once

#include "scenes/clinic/ClinicWorld.h"

namespace plombix {

// The furnished clinic around the patients' spot, with its light and the cameras that see all of `waitingRoom`.
ClinicWorld addRoom(Object& waitingRoom, GameManager& game);

} // namespace plombix
