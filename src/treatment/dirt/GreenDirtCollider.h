#pragma once

#include "engine/Engine.h"

namespace plombix {

// A green or a yellow spot. The tool that works on it tells it to put its hint away.
class GreenDirtCollider : public Script {
public:
    Ref<Object> hint;

    GreenDirtCollider() { answers("DisableHint", &GreenDirtCollider::DisableHint); }

    void DisableHint() { hint->setActive(false); }
};

} // namespace plombix
