#pragma once

#include "engine/Engine.h"

namespace plombix {

// Writes the launch defaults, then hands over to the start-up scene.
class SplashManager : public Script {
public:
    SplashManager() { answers("loadMenu", &SplashManager::loadMenu); }

    void loadMenu();

private:
    void onStart() override;
};

} // namespace plombix
