#pragma once

#include "checkup/CheckupTool.h"

namespace plombix {

// The second tool: it stays in the mouth while its machine counts up.
class TemperatureTool : public CheckupTool {
public:
    Sprite spriteOfStationaryTool;
    Ref<Object> temperatureMachine;
    Ref<Object> temperatureValue; // the reading on the thermometer itself

    TemperatureTool() : CheckupTool(2, "TemperatureToolCollider") {}

private:
    void dock(Object& target) override;
    Routine MoveBackE();
};

} // namespace plombix
