/*
 * Declares the test buttons' handlers and the placeholder choice that several of them share.
 */
#pragma once

#include "monetisation/zarvento/Placeholders.h"
#include "monetisation/zarvento/sample/DropDown.h"

namespace plombix {

// The buttons of the component's test scenes, one for each operation.
class ZV_SampleScript : public Script {
public:
    // An option of the drop-down takes effect only if its text equals the name of one of these.
    static constexpr std::array Choices{Placeholders::Default,       Placeholders::Menu,        Placeholders::Selection,
                                        Placeholders::LevelComplete, Placeholders::LevelFailed, Placeholders::GamePlay,
                                        Placeholders::AdBreak,       Placeholders::Revive};

    Ref<DropDown> placeholders_DropDown;
    Placeholders CurrentPlaceholder = Placeholders::Default;

    void initAds();
    void showInter();
    void showBanner();
    void showBigBanner();
    void hideBanner();
    void hideBigBanner();
    void showRewardedAd();
    void showRewardedInterestitial();
    void changeScene();
    void backtoMainScene();
    void showRateUS();
    // Reads the drop-down's caption, so it must run after that has changed. DropDown::select keeps
    // this order.
    void onDropDownValueChanged();

private:
    // Static, so it can be handed over as a callback without an object.
    static void interAdClosed();
};

} // namespace plombix
