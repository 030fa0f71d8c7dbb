#pragma once

#include "engine/Engine.h"

namespace plombix {

// From when it is shown: runs round while a brace sets, holding the side tools back, and then slides away.
class BracesTimer : public Script {
public:
    Ref<Object> parent;

private:
    void onStart() override { start(TimerE()); }
    Routine TimerE();
};

} // namespace plombix
