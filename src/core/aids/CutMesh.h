#pragma once

#include "engine/Engine.h"

namespace plombix {

// A click cuts the triangle under it out of this object's mesh.
class CutMesh : public Script {
    void onFrame() override;
};

} // namespace plombix
