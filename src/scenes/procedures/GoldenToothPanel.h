#pragma once

#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

// The hidden workshop in which a slab of gold is made into a tooth. When it has closed it shows that tray.
Object& goldenToothPanel(TreatmentRoom& room, Object& goldenTeethTray);

} // namespace plombix
