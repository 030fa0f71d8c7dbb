#pragma once

#include "engine/Engine.h"

namespace plombix {

// Hides its loading panel five seconds after it is first shown.
class Loading : public Script {
    void onStart() override {
        after(5, [this] { object().setActive(false); });
    }
};

} // namespace plombix
