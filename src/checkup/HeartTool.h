#pragma once

#include "checkup/CheckupTool.h"

namespace plombix {

// The third tool: it listens to the heart.
class HeartTool : public CheckupTool {
public:
    Ref<Object> moveableParent;
    Ref<Object> heartMachine;

    HeartTool() : CheckupTool(3, "HeartToolCollider") {}

private:
    void dock(Object& target) override;
    Routine MoveBackE();
};

} // namespace plombix
