#pragma once

#include "classic/HeightDrag.h"
#include "classic/LevelManager.h"
#include "engine/Engine.h"
#include "engine/space/Turntable.h"

namespace plombix {

// The finger's hold on the tools: a swipe turns their holder in front of the teeth, a drag lifts the tool in use.
class ToolRotate : public Script {
public:
    float rotationSpeed = 50; // torque for each pixel of a swipe

    void GetObject();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onStep() override;
    void onLateFrame() override;
    void poseTool(GPType type);

    static inline PerRun<float> minUp{2.2f};
    static inline PerRun<float> maxUp{4.2f};

    Ref<Object> tool;
    Ref<Turntable> rb;
    HeightDrag drag;
};

} // namespace plombix
