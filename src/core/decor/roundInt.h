#pragma once

#include "engine/Engine.h"

namespace plombix {

// Keeps a whole-number copy of a value; a half goes to the even neighbour.
class roundInt : public Script {
public:
    float value = 0;
    int result = 0;

private:
    void onFrame() override { result = static_cast<int>(glm::roundEven(value)); }
};

} // namespace plombix
