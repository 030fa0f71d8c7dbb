#pragma once

#include "engine/Engine.h"

namespace plombix {

// On the picture that marks one spot of the tooth.
class hintItem : public Script {
public:
    bool isDone = false;
};

} // namespace plombix
