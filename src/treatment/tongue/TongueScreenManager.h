#pragma once

#include "engine/Engine.h"

namespace plombix {

// The tongue under the microscope. With the fourth germ burst, it closes and the turn passes on.
class TongueScreenManager : public Script {
public:
    Ref<Object> bgTongue;
    Ref<Object> tongueScreenPanel;

    void KilledBacteria();

private:
    void onStart() override;
    Routine TongueScreenEndE();

    int count = 0;
};

} // namespace plombix
