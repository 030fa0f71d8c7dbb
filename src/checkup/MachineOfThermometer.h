#pragma once

#include "engine/Engine.h"

namespace plombix {

// Counts up to the patient's temperature, in degrees Fahrenheit.
class MachineOfThermometer : public Script {
public:
    Ref<Text> txtValue;
    Ref<Text> txtValueThermometer;

private:
    void onStart() override { start(countUp()); }
    Routine countUp();

    int value = 50;
};

} // namespace plombix
