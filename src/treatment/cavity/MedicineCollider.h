#pragma once

#include "engine/Engine.h"

namespace plombix {

// The mouth of the cavity. It holds its place while the inner view opens.
class MedicineCollider : public Script {
public:
    static constexpr Vec2 Place{4, 467};

private:
    void onStart() override { start(RepositionE()); }
    Routine RepositionE();
};

} // namespace plombix
