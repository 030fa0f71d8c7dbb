/*
 * Connects the buttons of the test scenes to the component's adverts, rating dialog and scene
 * changes. Interstitials and both rewarded kinds use the placeholder last chosen in the drop-down,
 * while the two banners name their own. The outcomes of adverts are only logged.
 */
#include "monetisation/zarvento/sample/ZV_SampleScript.h"

#include "monetisation/zarvento/Zarvento.h"

namespace plombix {

void ZV_SampleScript::initAds() {
    zarvento().initZarvento(DirectPosition::Top, MediatedPosition::TopCenter, false);
}

void ZV_SampleScript::showInter() {
    zarvento().ShowInterestitial(CurrentPlaceholder, interAdClosed);
}

void ZV_SampleScript::interAdClosed() {
    componentLog("InterAd has been closed.....");
}

void ZV_SampleScript::showBanner() {
    // The position is given twice, in the direct network's type and in the mediating one's, so a
    // change of place has to be made in both.
    zarvento().ShowBanner(Placeholders::LevelComplete, BannerSize::Standard, DirectPosition::Top,
                          MediatedPosition::TopCenter);
}

void ZV_SampleScript::showBigBanner() {
    zarvento().showBigBanner(Placeholders::LevelFailed, DirectPosition::BottomLeft, MediatedPosition::BottomLeft);
}

void ZV_SampleScript::hideBanner() {
    zarvento().hideBanner();
}

void ZV_SampleScript::hideBigBanner() {
    zarvento().hideBigBanner();
}

void ZV_SampleScript::showRewardedAd() {
    // The first callback is for a completed video and the second for one that could not be shown.
    // A game would grant its reward in the first.
    zarvento().showRewardedVideoAds(
        CurrentPlaceholder, [] { componentLog("Rewarded Video Complete..User Shal be rewarded."); },
        [] { componentLog("Rewarded Video Failed to Show."); });
}

void ZV_SampleScript::showRewardedInterestitial() {
    zarvento().showRVInter(
        CurrentPlaceholder, [] { componentLog("Rewarded Inter Complete..User Shal be rewarded."); },
        [] { componentLog("Rewarded Inter Failed to Show."); });
}

void ZV_SampleScript::changeScene() {
    scenes().load("ZV_MainMenu");
    componentLog("Changing Scene....");
}

void ZV_SampleScript::backtoMainScene() {
    scenes().load("SampleSceneForAds");
}

void ZV_SampleScript::showRateUS() {
    zarvento().ShowRateUsDialog(3);
    service<MediatingNetwork>().showMediationDebugger();
}

// The drop-down knows only the text of its option, so the placeholder is found by comparing names.
// Text that matches none of them leaves CurrentPlaceholder as it was.
void ZV_SampleScript::onDropDownValueChanged() {
    for (const Placeholders choice : Choices)
        if (nameOf(choice) == placeholders_DropDown->selected())
            CurrentPlaceholder = choice;
    componentLog(nameOf(CurrentPlaceholder));
}

} // namespace plombix
