#pragma once

#include "checkup/CheckupTool.h"

namespace plombix {

// The second tool: it stays in the mouth while its machine counts up.
class TemperatureTool : public CheckupTool {
public:
    static constexpr Vec2 Docked{90, 56}; // under its target
    static constexpr Vec2 MachineParked{-771, -53};

    Sprite spriteOfStationaryTool;
    Ref<Object> temperatureMachine;
    Ref<Object> temperatureValue; // the reading on the thermometer itself

    TemperatureTool() : CheckupTool(2, "TemperatureToolCollider") {}

private:
    void dock(Object& target) override;
    Routine MoveBackE();
};

} // namespace plombix
