/*
 * Marks the level just played as passed when the popup appears, then shows the open badges and
 * ticks the passed ones. A question slides in over the dimmed background, and either Yes closes
 * it, moves the stored level on and starts loadScene(). From then on sceneName is set, which turns
 * away further questions and a second Yes.
 */
#include "menus/career/CareerModePopup.h"

#include "core/Fade.h"
#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/SoundController.h"
#include "menus/Transitions.h"
#include "menus/career/CareerModeSelection.h"
#include "monetisation/AdvertismentWrapper.h"

namespace plombix {

namespace {

std::string passedKey(int level) {
    return toText(MyConstants::CAREER_MODE_LEVEL_PASSED, level);
}

} // namespace

void CareerModePopup::onEnable() {
    selectedlevel = selectedCareerLevel();
    // Stored first, so that tickPassedLevels() finds this level among the passed ones.
    MyUtils::SetBool(passedKey(selectedlevel), true);
    showOpenLevels();
    subPopupBG->setFade(0);
    sound().PlayPopupOpen();
    tween(mainPopup).moveTo(Vec3(0), local(0.4f, Ease::OutBack));
    start(tickPassedLevels());
}

// As the main menu's popup of levels will show them: the level just finished may have opened the next.
void CareerModePopup::showOpenLevels() {
    for (int level = 1; level <= std::ssize(modes); ++level)
        if (isCareerLevelOpen(level)) {
            modes[level - 1]->child(0).setActive(false);
            modes[level - 1]->get<Image>().color = White;
        }
}

// Ticks the badges one after another: each passed level holds the loop for 0.15 seconds, and the
// others take no time.
Routine CareerModePopup::tickPassedLevels() {
    co_await seconds(0.5f);
    for (int level = 1; level <= std::ssize(modes); ++level) {
        if (!MyUtils::GetBool(passedKey(level)))
            continue;
        const Ref<Object> badge = modes[level - 1];
        tween(badge).scaleTo(1.2f, linear(0.2f));
        co_await seconds(0.15f);
        tween(badge).scaleTo(1, linear(0.2f));
        badge->child(1).setActive(true);
    }
}

void CareerModePopup::ask(Object& question) {
    if (leaving())
        return;
    dimIn(*subPopupBG, 0.2f);
    sound().PlayPopupWooshSound();
    tween(question).moveToY(0, local(0.2f, Ease::OutBack).after(0.1f));
}

// A repeated close replaces the one under way, so that only the latest goes on to switch the
// background off.
void CareerModePopup::CloseSubPopup() {
    stop("close");
    start(closeSubPopups(), "close");
}

Routine CareerModePopup::closeSubPopups() {
    sound().PlayButtonTap_1();
    co_await seconds(0.2f);
    sound().PlayPopupClose();
    // Both questions are sent away, so there is no need to know which one is open.
    tween(continueCareerPopup).moveToY(-1000, local(0.2f, Ease::InBack));
    tween(goToHomePopup).moveToY(-1000, local(0.2f, Ease::InBack));
    co_await dimOut(subPopupBG, 0.2f);
}

void CareerModePopup::Yes_ContinueCareer() {
    if (leaving())
        return;
    CloseSubPopup();
    // Raises selectedlevel, so it must come before levelNo and the scene name are taken from it.
    selectNextLevel();
    CareerModeSelection::levelNo = selectedlevel;
    sceneName = careerScene(selectedlevel);
    start(loadScene());
}

void CareerModePopup::Yes_GoToHome() {
    if (leaving())
        return;
    CloseSubPopup();
    selectNextLevel();
    sceneName = "SelectionScreen";
    start(loadScene());
}

// After the last level nothing changes, so continuing from there plays that level again.
void CareerModePopup::selectNextLevel() {
    if (selectedlevel < CareerLevelCount)
        MyUtils::SetInt(MyConstants::CAREER_MODE_SELECTED_LEVEL, ++selectedlevel);
}

// The scene changes 2.5 seconds after the Yes (1, 0.5 and 1), with or without adverts.
Routine CareerModePopup::loadScene() {
    co_await seconds(1);
    if (const auto adverts = AdvertismentWrapper::Instance()) {
        adverts->HideAllBanner();
        adverts->ShowInterstitial();
    }
    co_await seconds(0.5f);
    Fade::_instance->FadeInFadeOut();
    co_await seconds(1);
    scenes().load(sceneName);
}

void CareerModePopup::PlayButtonTapAnim(Ref<Animator> animation) {
    sound().PlayButtonTap_1();
    animation->queue(ButtonTap);
}

} // namespace plombix
