#pragma once

#include "checkup/HeartTool.h"
#include "checkup/OxygenMaskTool.h"
#include "checkup/StethoTool.h"
#include "checkup/TemperatureTool.h"

// The four tools of the check-up, each with its target, hints and machine.
namespace plombix {

// From the back to the front. The first two lie on the screen's origin.
struct CheckupLayers {
    Object& machines;
    Object& targets;
    Object& tray;
    Object& hints;
};

inline constexpr Vec2 CheckupHead{0, 235};

OxygenMaskTool& oxygenMask(const CheckupLayers& layers);
TemperatureTool& thermometer(const CheckupLayers& layers);
HeartTool& heartMonitor(const CheckupLayers& layers);
StethoTool& pressureCuff(const CheckupLayers& layers);

} // namespace plombix
