/*
 * Unlocks the badges that the stored career level has reached, and turns a tap on one into a
 * change of scene. The choice is stored first; then the popup slides out while changeScene() goes
 * through the loading panel and the advert. The static entry points store their mode and load a
 * scene at once, with neither popup nor panel.
 */
#include "menus/career/CareerModeSelection.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/SoundController.h"
#include "menus/Transitions.h"
#include "monetisation/AdvertismentWrapper.h"

#include <algorithm>

namespace plombix {

namespace {

void unlock(Object& badge) {
    badge.child(1).setActive(false);
    badge.child(0).get<Button>().interactable = true;
    badge.get<Image>().color = White;
}

} // namespace

void CareerModeSelection::onStart() {
    if (const auto adverts = AdvertismentWrapper::Instance()) {
        adverts->HideAllBanner();
        adverts->ShowBanner(BannerSize::Smart, DirectPosition::Top);
    }
    const int currentCareerLevel = MyUtils::GetInt(MyConstants::CAREER_MODE_LEVEL);
    logDebug("Creerpref", currentCareerLevel);
    // The number of badges limits the loop too: a stored level of 3 unlocks badges 0 to 2, and 0
    // unlocks none.
    for (int i = 0; i < currentCareerLevel && i < std::ssize(careerModes); ++i)
        unlock(*careerModes[i]);
}

void CareerModeSelection::PopupIn() {
    stopAllRoutines(); // a second tap on the cross may still be about to take the background away
    dimIn(*BG, 0.3f);
    // slideOut() leaves the popup at 1000 on the right, so each opening puts it back on the left.
    popup->localPosition.x = -1000;
    tween(popup).moveToX(0, local(0.3f, Ease::OutBack).after(0.25f));
    sound().PlayPopupOpen();
}

Routine CareerModeSelection::slideOut() {
    tween(popup).moveToX(1000, local(0.3f, Ease::InBack));
    sound().PlayPopupClose();
    co_await dimOut(BG, 0.3f);
}

void CareerModeSelection::SelectCareerModeLevel(int level_No) {
    if (level_No > std::ssize(careerModes))
        return;
    sound().PlayButtonTap_1();
    enterCareer();
    MyUtils::SetInt(MyConstants::CAREER_MODE_SELECTED_LEVEL, level_No);
    // Called by name, which works because the constructor registers "PopupOut" with answers().
    callLater("PopupOut", 0.5f);
    levelNo = selectedCareerLevel();
    ChangeScene();
}

void CareerModeSelection::SelectCareerModeLevelAnimation(Ref<Animator> animation) {
    animation->queue(ButtonTap);
}

void CareerModeSelection::SelectAdvancedMode(bool isCareer_Mode) {
    MyUtils::SetBool(MyConstants::CAREER_MODE, false);
    isCareerMode = isCareer_Mode;
    callLater("PopupOut", 0.5f);
    ChangeScene();
}

Routine CareerModeSelection::changeScene() {
    const auto adverts = AdvertismentWrapper::Instance();
    if (adverts)
        adverts->HideAllBanner();
    co_await showLoadingPanel(loadingGO);
    co_await seconds(1);
    if (adverts)
        adverts->ShowInterstitial();
    co_await seconds(2);
    // Comes 4 seconds after the start: 1 in showLoadingPanel(), then 1 and 2 here. The clamp turns
    // a levelNo still at 0 into level 1.
    leaveFor(isCareerMode ? careerScene(std::clamp(*levelNo, 1, CareerLevelCount)) : "SelectionScreen");
}

void CareerModeSelection::SelectCareerMode(const std::string& scene) {
    enterCareer();
    scenes().load(scene);
}

void CareerModeSelection::enterCareer() {
    MyUtils::SetBool(MyConstants::CAREER_MODE, true);
    // Drops any treatment that an earlier select() stored.
    storeTreatment(std::nullopt);
}

void CareerModeSelection::select(Treatment treatment) {
    MyUtils::SetBool(MyConstants::CAREER_MODE, false);
    storeTreatment(treatment);
    scenes().load(sceneOf(treatment));
}

} // namespace plombix
