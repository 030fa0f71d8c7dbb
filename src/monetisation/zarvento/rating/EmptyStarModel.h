#pragma once

#include "monetisation/zarvento/rating/RateUSManager.h"

namespace plombix {

// One star button of the five-star dialog.
class EmptyStarModel : public Script {
public:
    Ref<RateUSManager> manager;
    int currentIndex = 0; // 1 to 5

    void onRateClicked() { manager->onRateClicked(currentIndex); }

private:
    void onEnable() override { get<Button>().onClick = action(*this, &EmptyStarModel::onRateClicked); }
    void onDisable() override { get<Button>().onClick = {}; }
};

} // namespace plombix
