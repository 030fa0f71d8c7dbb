#pragma once

#include "classic/HeightDrag.h"
#include "engine/Engine.h"

namespace plombix {

// ToolRotate's lifting of the tool on its own, for a mouse.
class TouchManager : public Script {
public:
    static inline PerRun<bool> inBounds{true}; // the tool may be lifted

    void GetObject();

private:
    void onEnable() override;
    void onStart() override { GetObject(); }
    void onDisable() override;
    void onFrame() override;

    static constexpr float minUp = 2.2f;
    static constexpr float maxUp = 4.38f;

    Ref<Object> gObj;
    HeightDrag drag;
};

} // namespace plombix
