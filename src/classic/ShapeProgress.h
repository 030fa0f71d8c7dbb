#pragma once

#include "engine/Engine.h"

namespace plombix {

// Reports its tooth finished when both lumps are gone.
class ShapeProgress : public Script {
public:
    Ref<Object> a, b;
    float completionThreshold = 0; // a lump goes when its triangles, as a share of this object's, fall below this

private:
    void onFrame() override;

    bool calledOnce = false;
};

} // namespace plombix
