#pragma once

#include "engine/Engine.h"

namespace plombix {

// Lets its object be dragged and flung sideways, between two local x. Once let go it comes to rest at a whole number of
// `step` from `rightmost`, so that what it carries in columns is never left cut by the edge of its window.
class SideScroller : public Script {
public:
    float leftmost = 0;
    float rightmost = 0;
    float step = 1;

    void followDragsOn(PointerTarget& target);
    void glideBy(float distance);

    // Whether the last press moved it so far that it was not meant as a tap.
    bool wasScrolled() const { return glm::abs(dragged_) > 30; }

private:
    void onFrame() override;
    void onDisable() override;
    void glideTo(float x);
    float restingPlace(float x) const;

    bool held_ = false;
    float dragged_ = 0;
    float speed_ = 0; // units a second, while held
    bool gliding_ = false;
    float rest_ = 0; // where it glides to
};

} // namespace plombix
