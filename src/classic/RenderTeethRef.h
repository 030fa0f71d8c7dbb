#pragma once

#include "engine/Engine.h"

namespace plombix {

class RenderTeethRef : public Component {
public:
    std::vector<Ref<Object>> renderTeethObjects; // the paint scene of each tooth position
};

} // namespace plombix
