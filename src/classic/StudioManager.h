#pragma once

#include "engine/Engine.h"

namespace plombix {

// Steps through the studio's rewards by button.
class StudioManager : public Script {
public:
    static inline PerRun<int> studioReward{0};

    std::vector<Ref<Object>> reward; // the previews

    void mySEtvalues() {
        studioReward = currentReward = ++myreward;
        preferences().setInt("studioReward", myreward);
    }

    void rewardOpen() { showOnly(reward, currentReward - 1); }

private:
    int currentReward = 0;
    int myreward = 0;
};

} // namespace plombix
