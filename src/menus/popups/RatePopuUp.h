#pragma once

#include "engine/Engine.h"

namespace plombix {

// Asks for a rating, and comes back every two minutes or so until it has had one.
class RatePopuUp : public Script {
public:
    Ref<Object> parent; // the body that slides

    void Rate();
    void Later();

private:
    Routine hide();
    Routine reappear();

    bool appear = true; // false once it has come back and waits for an answer
};

} // namespace plombix
