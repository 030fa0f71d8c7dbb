#pragma once

#include "engine/Engine.h"

namespace plombix {

// Stars that twinkle one at a time, never the same one twice running.
class LOADING_Tolvanic : public Script {
public:
    std::vector<Ref<Object>> stars;

private:
    void onStart() override { start(twinkle()); }
    Routine twinkle();

    int num = 0;
    int prev = 0;
};

} // namespace plombix
