#pragma once

#include "engine/Engine.h"

namespace plombix {

// Puts a copy of one thing under every cell of a paint grid.
class PixelInstantiateTemp : public Script {
public:
    std::function<void(Object& cell)> pixelTemplate;

private:
    void onStart() override;
};

} // namespace plombix
