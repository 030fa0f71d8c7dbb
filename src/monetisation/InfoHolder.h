#pragma once

#include "engine/Engine.h"

namespace plombix {

// Carries the advert accounts' identifiers for whoever inspects the scene. The game does not use it.
class InfoHolder : public Script {
public:
    std::map<std::string, std::string> identifiers;
};

} // namespace plombix
