#pragma once

#include "engine/Assets.h"

#include <cstdint>

namespace plombix {

// Where sound goes. This one is silence, which is what a machine without a sound device gets.
class Speaker {
public:
    using Voice = uint64_t;

    virtual ~Speaker() = default;

    virtual void play(Voice, const Sound&, bool /*loop*/) {}
    virtual void adjust(Voice, float /*volume*/, float /*pitch*/) {}
    virtual void stop(Voice) {}
    virtual void setSuspended(bool) {}
    virtual void update() {} // each frame
};

} // namespace plombix
