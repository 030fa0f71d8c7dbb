#pragma once

#include "treatment/cavity/TeethHoleRemoveTool.h"

namespace plombix {

// Hidden: a tooth cut open, with two germs in its cavity and a tray of remedies. It does away with the hole and itself.
// The germs are of two of the colours in art/treatment/germ.
Object& innerView(Object& parent, Object& hole, TeethHoleRemoveTool& drill, const std::array<const char*, 2>& germs);

} // namespace plombix
