#pragma once

#include "engine/Engine.h"

namespace plombix {

class OpenCloseTween;
class ShopShelf;

// Leads the player through the clinic's screens. Each group below is implemented in the file that it names.
class UIHandler : public Script {
public:
    static inline Ref<UIHandler> instance;
    static inline PerRun<bool> isRestart{false}; // the clinic was left from inside, so the next entry has no splash

    UIHandler();

    // The way through a level: UIHandler.cpp
    Ref<AudioSource> click;
    Ref<OpenCloseTween> FadePanel; // open while it covers the screen
    Ref<Object> splashimg, loading, charSelection;
    Ref<Image> loadingbarfill; // its parent is the frame
    Ref<Object> clinic, ClinicRender;
    Ref<Object> MainScreenPanel, MenuPanel;
    Ref<Text> levelText, coinText;
    Ref<Object> gamePlayPanel, pausebutton, taskLine;
    Ref<Image> painBar;                   // its parent is the frame
    std::vector<Ref<Object>> TasksImages; // by GPType
    Ref<Object> LevelFailedPanel;
    Ref<Text> levelNumFailed;
    std::vector<Sound> failedclip;

    void OpenCharacterSelect();
    void TapToStart();
    void TeethTaskUIPlacement();
    void LevelFailed();
    void Restart();
    void Next();
    void HomeButton();

    // Pause and settings: UIHandlerSettings.cpp
    Ref<Object> PausePanel, SettingsPanel;
    Ref<Object> MusicOffBtn, SoundOffBtn, VibrationOffBtn, BellOffBtn;

    void PauseBtn();
    void resumebutton();
    void SettingsBtn(bool isvalue);
    void MusicOn();
    void MusicOff();
    void SoundOn();
    void SoundOff();
    void VibrationOn();
    void VibrationOff();
    void BellOn();
    void BellOff();
    void privacyPolicy();
    void exitbtn();

    // The complete screen and its claims: UIHandlerClaims.cpp
    Ref<Object> LevelCompletePanel, level2EndNewTool, confettiPart;
    Ref<Text> levelNumComplete, levelReward;
    Ref<Object> claim, coinsReward2x, coinsReward3x, nothanksbtn, nextbutton;
    Ref<Object> RewardedVideo, video_popup;
    bool is2x = true; // both are cleared when the pliers have hurt and the reward is cut
    bool is3x = true;
    int totalCoins = 0; // the balance just before the level's reward was credited

    void LevelCompleted();
    void daliyRewardClaim();
    void coins2xReward();
    void coins3xReward();
    void no_thanks();
    void ShowRewardedAd();
    void RewardedVideoComplete() { coins2xReward(); }
    void RewardedVideoFailed() {}

    // The reward bar and the decorations that it brings: UIHandlerStudio.cpp
    Ref<Image> rewardProgressionBarFill;
    Ref<Text> rewardBarPercentageText;
    Ref<Object> studioPanel;
    std::vector<Ref<Object>> reward;       // the previews on the panel
    std::vector<Ref<Object>> studioReward; // the decorations in the clinic

    void ClaimReward(int value);
    void studioClose();

    // The shop: UIHandlerShop.cpp
    Ref<Object> ShopPanel, TeethPanel, BlingPanel, AvatarPanel, ChairPanel;
    std::vector<Ref<Object>> teethDesignsShop, ChairDesignsShop;
    Ref<Object> TeethUnlockDisabledBtn, ChairUnlockDisabledBtn;
    Ref<Text> TeethUnlockText, ChairUnlockText;
    std::vector<Ref<Object>> chairopen; // the chairs in the clinic

    ShopShelf teethShelf() const;
    ShopShelf chairShelf() const;
    void StoreBtn();
    void Teeth() { turnTo(*TeethPanel); }
    void Bling() { turnTo(*BlingPanel); }
    void Avatar() { turnTo(*AvatarPanel); }
    void Chair() { turnTo(*ChairPanel); }
    void BuyTeeth();
    void BuyChair();
    void UnlockTeethButton() { receive("UnlockTeeth"); }
    void UnlockchairButton() { receive("UnlockChair"); }
    void UpdateShopTeethDesign();
    void UpdateShopChairDesign();
    void UpdateCoins();
    void Add10000Coins();

    // Every button's sound.
    void playClick();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    void fillLoadingBar();
    Routine waitforSplash();
    Routine startingShahkaa();
    void bringInClinic();
    void showLoading();
    Routine OpenCharSelect();
    Routine loadingGame();
    Routine loading1Ads();
    void fadeLevelOut();
    void showEndScreen(Object& screen);
    Routine loadingMenuFail();
    Routine RestartLevel();
    Routine loadNextLevel();

    void showSwitches();
    static void togglePopup(Object& panel);

    Routine loadingMenuComplete();
    Routine openThankbutton();
    Routine dealytoopen();
    bool isOfferShown() const;
    int beginClaim(int times);
    void countUpCoins();
    void countUpTo(int total, Object& claimed);

    void setUpRewardBar();
    void showRewardBar(float share);
    void animateRewardBar();
    void emptyFullRewardBar();
    void setUpStudio();
    Routine waitforRewardForStudio();
    void showDecorations();
    Routine hideStudioPanel();

    void showPrices();
    void turnTo(const Object& page);
    bool buyFrom(const ShopShelf& shelf);
    Routine UnlockTeeth();
    Routine UnlockChair();
    void finishPurchase();

    bool btnPressedOnce = false; // a level is loading or a purchase is being shown
    bool isloadingFill = false;
    float value_load = 0;

    bool isclaimReward = false, isReward2x = false, isReward3x = false;
    int coins1x = 0, coins2x = 0, coins3x = 0; // the total that each claim counts up to
    float claimCoins = 0;                      // seconds into the count

    float barReward = 0;     // the bar's target, from 0 to 1
    int isbarRewardfill = 0; // the same in percent
    float currentTime = 0;   // seconds into the bar's filling
    int currentReward = 0;   // decorations earned
};

} // namespace plombix
