#pragma once

#include "engine/Engine.h"

namespace plombix {

// A germ that hops from place to place.
class LoadingScreen : public Script {
public:
    Ref<Object> germ2;
    std::vector<Vec2> germ2Positions;

    void GermAnimation() { start(hop()); }

private:
    Routine hop();
};

} // namespace plombix
