#pragma once

#include "engine/Engine.h"

namespace plombix {

// One orientation's variant of the five-star dialog. Only a good rating leads on to the store's review.
class RateUSManager : public Script {
public:
    std::vector<Ref<Object>> filledStars; // left to right
    Ref<Text> NotNowButtonTxt;
    Ref<Button> NotNowBtn;
    Ref<Button> CloseBtn;
    Ref<Object> parentObj;

    void onRateClicked(int index);
    void closePanel();
    void closeButtonPressed();

private:
    void onEnable() override;
    void onDisable() override;
    void fillStars(int count);

    int mIndex = 0;
};

} // namespace plombix
