#pragma once

#include "classic/HeightDrag.h"
#include "classic/LevelManager.h"
#include "engine/Engine.h"
#include "engine/space/Turntable.h"

namespace plombix {

// The finger's hold on the tools: a swipe turns their holder in front of the teeth, a drag lifts the tool in use.
class ToolRotate : public Script {
public:
    float rotationSpeed = 50; // torque for each unit of a swipe

    void GetObject();

    // How far a finger swipes to the right to turn the tool in front of that point.
    float swipeToward(Vec3 point) const;

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onStep() override;
    void onFrame() override;
    void onLateFrame() override;
    void poseTool(GPType type);

    static inline PerRun<float> minUp{2.2f};
    static inline PerRun<float> maxUp{4.2f};

    Ref<Object> tool;
    Ref<Turntable> rb;
    HeightDrag drag;
    float unspentSwipe = 0; // every unit of it turns the holder once, however frames and steps fall
};

} // namespace plombix
