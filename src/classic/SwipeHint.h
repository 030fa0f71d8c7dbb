#pragma once

#include "engine/Engine.h"

namespace plombix {

// On the levels that bring in a new tool, a hand acts out the next move whenever the finger has rested for a moment:
// it presses on the tool and swipes as a finger must to bring it to the target.
class SwipeHint : public Script {
public:
    Ref<Object> hand;

private:
    void onFrame() override;
    Routine actOut(Vec2 from, Vec2 to, bool rubs);

    float idleTime = 0;
};

} // namespace plombix
