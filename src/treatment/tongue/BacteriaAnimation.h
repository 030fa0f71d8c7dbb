#pragma once

#include "engine/Engine.h"

namespace plombix {

// A germ wriggles between two pictures until it is tapped.
class BacteriaAnimation : public Script {
public:
    Sprite sprite1, sprite2;

    void ObjectPointerDown() { canAnim = false; }

private:
    void onStart() override { start(wriggle()); }
    Routine wriggle();

    bool canAnim = true;
};

} // namespace plombix
