#pragma once

#include "engine/Engine.h"

namespace plombix {

// Lets its object be dragged and flung sideways, between two local x.
class SideScroller : public Script {
public:
    float leftmost = 0;
    float rightmost = 0;

    void followDragsOn(PointerTarget& target);
    void glideBy(float distance);

    // Whether the last press moved it so far that it was not meant as a tap.
    bool wasScrolled() const { return glm::abs(dragged_) > 30; }

private:
    void onFrame() override;
    void onDisable() override;
    void moveBy(float distance);

    bool held_ = false;
    float dragged_ = 0;
    float speed_ = 0; // units a second
};

} // namespace plombix
