#pragma once

#include "engine/Engine.h"

namespace plombix {

// The motions of a place on a crooked tooth that takes one tool once.
class ToothTarget : public Script {
public:
    Ref<Object> hint;

protected:
    // Whether that is the tool of this name; if so, the place is used up.
    bool takes(Collider& other, std::string_view toolName);

    static Routine swellIn(Ref<Object> picture);
};

} // namespace plombix
