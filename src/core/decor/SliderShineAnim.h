#pragma once

#include "engine/Engine.h"

namespace plombix {

// Sweeps a gleam across its image every so often.
class SliderShineAnim : public Script {
public:
    float startWaitTime = 0;
    float repeatWaitTime = 8;
    float start = 0; // the sweep's progress; one that is interrupted goes on from here
    float speed = 1;

private:
    void onEnable() override { Script::start(StartSlide(), "StartSlide"); }
    void onDisable() override { stop("StartSlide"); }
    Routine StartSlide();
};

} // namespace plombix
