#pragma once

#include "engine/Engine.h"

namespace plombix {

// Shows and hides the hints of the spots still to be done: all of them in the special form, otherwise those up to the
// zone that the file has reached.
class hintController : public Script {
public:
    using Hints = std::vector<Ref<Object>>;

    void EnableHint(const Hints& hints, bool isSpecial) { show(hints, isSpecial, true); }
    void DisableHint(const Hints& hints, bool isSpecial) { show(hints, isSpecial, false); }

private:
    static void show(const Hints& hints, bool isSpecial, bool shown);
};

} // namespace plombix
