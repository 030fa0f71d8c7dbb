/*
 * Takes the player from the splash through the menu and a level to its end screen. Buttons and
 * game events start routines that wait between their steps, so that panels and cameras are swapped
 * while the fade covers them. The fade is mostly toggled, not set, so adding or dropping one
 * toggle turns the later ones round. Leaving the clinic sets isRestart before the next scene
 * loads, and onStart reads it to skip the splash.
 */
#include "classic/UIHandler.h"

#include "classic/AnimatorState.h"
#include "classic/AudioManager.h"
#include "classic/GameManager.h"
#include "classic/OpenCloseTween.h"
#include "classic/TasksIcon.h"
#include "monetisation/AdvertismentWrapper.h"

namespace plombix {

namespace {

// Both values are static, so they outlast the scene that the caller is about to leave.
void leaveFromInside() {
    GameManager::state = GameManager::GameState::Menu;
    UIHandler::isRestart = true;
}

} // namespace

UIHandler::UIHandler() {
    // These names must match the ones that the shop's unlock buttons pass to receive.
    answers("UnlockTeeth", &UIHandler::UnlockTeeth);
    answers("UnlockChair", &UIHandler::UnlockChair);
}

void UIHandler::onCreate() {
    setUpRewardBar();
    // A handler created while another is registered leaves that one in place.
    if (!instance)
        instance = this;
}

void UIHandler::onEnable() {
    GameManager::onLevelComplete.add(*this, &UIHandler::LevelCompleted);
    GameManager::onLevelFailed.add(*this, &UIHandler::LevelFailed);
}

void UIHandler::onDisable() {
    // The events are static and can outlive this script, so what onEnable added has to come off
    // here.
    GameManager::onLevelComplete.remove(*this);
    GameManager::onLevelFailed.remove(*this);
}

void UIHandler::onStart() {
    UpdateCoins();
    setUpStudio();
    showSwitches();
    if (isRestart)
        return start(startingShahkaa());
    FadePanel->toggle();
    logDebug("Restart is false");
    isloadingFill = true;
}

void UIHandler::onFrame() {
    if (isloadingFill)
        fillLoadingBar();
    if (GameManager::isBarprogress)
        animateRewardBar();
    countUpCoins();
}

void UIHandler::fillLoadingBar() {
    // Counts seconds, so the bar is full after one. The flag then goes down in the same frame, and
    // the splash routine starts just once.
    value_load += clock().delta;
    loadingbarfill->fillAmount = glm::min(value_load, 1.f);
    if (value_load >= 1) {
        isloadingFill = false;
        start(waitforSplash());
    }
}

Routine UIHandler::waitforSplash() {
    co_await seconds(1);
    FadePanel->toggle();
    co_await seconds(2);
    FadePanel->toggle();
    splashimg->setActive(false);
    co_await seconds(0.2f);
    bringInClinic();
    logDebug("banner is calling");
}

// The entry without a splash.
Routine UIHandler::startingShahkaa() {
    // The clinic may have been left from a pause with the time scale still at 0, where the wait
    // below would not end.
    setTimeScale(1);
    logDebug("Restart");
    splashimg->setActive(false);
    isRestart = false;
    FadePanel->jump(false);
    co_await seconds(0.15f);
    bringInClinic();
}

void UIHandler::bringInClinic() {
    clinic->setActive(true);
    clinic->get<PositionTween>().setEnabled(true);
}

void UIHandler::showLoading() {
    FadePanel->toggle();
    loadingbarfill->object().parent()->setActive(false);
    loading->setActive(true);
}

void UIHandler::OpenCharacterSelect() {
    start(OpenCharSelect());
}

// Four toggles, one of them inside showLoading, bring the fade across twice: first to put up the
// loading screen, then to swap it for the character selection.
Routine UIHandler::OpenCharSelect() {
    playClick();
    FadePanel->toggle();
    co_await seconds(1);
    showLoading();
    co_await seconds(1.5f);
    FadePanel->toggle();
    co_await seconds(1);
    FadePanel->toggle();
    charSelection->setActive(true);
    loading->setActive(false);
    MenuPanel->setActive(false);
}

void UIHandler::TapToStart() {
    // A second tap finds the flag already set and does nothing, as does a tap during a shop
    // purchase. loadingGame clears the flag as its last step.
    if (std::exchange(btnPressedOnce, true))
        return;
    playClick();
    claimCoins = 0;
    start(loadingGame());
}

Routine UIHandler::loadingGame() {
    GameManager& game = *GameManager::instance;
    game.GameStart();
    game.LevelInit();
    TeethTaskUIPlacement();
    // While this flag is set, onFrame animates the reward bar, so it goes down before the bar and
    // its clock are reset.
    GameManager::isBarprogress = false;
    emptyFullRewardBar();
    currentTime = 0;
    FadePanel->toggle();
    co_await seconds(1);

    showLoading();
    // Runs beside this routine on its own waits: the interstitial is asked for about a second in,
    // well before the fade returns after 2.5 seconds.
    start(loading1Ads());
    co_await seconds(0.5f);
    logDebug("LevelProgressionHyper ___ Started ___ Level", game.userLevel + 1);
    co_await seconds(2);
    FadePanel->toggle();
    co_await seconds(1);

    FadePanel->toggle();
    loading->setActive(false);
    game.ClinicCam->setActive(false);
    game.GamePlayCam->setActive(true);
    MainScreenPanel->setActive(false);
    gamePlayPanel->setActive(true);
    pausebutton->setActive(true);
    co_await seconds(1);

    // The clinic's leftovers go only a second after the last toggle, and only then does the start
    // button answer again.
    ClinicRender->setActive(false);
    game.clinicFadeCam->setActive(false);
    btnPressedOnce = false;
}

Routine UIHandler::loading1Ads() {
    co_await nextFrame();
    logDebug("loading 1 adssss");
    AdvertismentWrapper::Instance()->HideAllBanner();
    co_await seconds(1);
    AdvertismentWrapper::Instance()->ShowInterstitial();
}

// Centres the level's task icons on their line, 100 units apart.
void UIHandler::TeethTaskUIPlacement() {
    const auto& gamePlays = GameManager::instance->level()._gamePlays;
    const auto iconOf = [&](GPType type) -> Object& { return *TasksImages.at(static_cast<size_t>(type)); };
    // The first task's icon lends the row its y and z. A level needs at least one task, since
    // at(0) throws on an empty list.
    Object& first = iconOf(gamePlays.at(0).type);
    first.get<ScaleTween>().setEnabled(true);
    const auto count = static_cast<float>(gamePlays.size());
    // Three tasks start at 50 - 150 = -100 and go on to 0 and 100; a single one sits at 0.
    float x = 50 - 50 * count;
    for (const auto& [type, teeth] : gamePlays) {
        iconOf(type).localPosition = {x, first.localPosition.y, first.localPosition.z};
        iconOf(type).get<TasksIcon>().teethNoX->text = toText(teeth.size(), "x");
        x += 100;
    }
    // The line spans the gaps between icons: three tasks have two gaps and a scale of 0.6, and one
    // task has no line at all.
    taskLine->localScale.x = (count - 1) * 0.3f;
}

// From behind the fade, swaps the HUD for the clinic with that screen over it.
void UIHandler::showEndScreen(Object& screen) {
    gamePlayPanel->setActive(false);
    pausebutton->setActive(false);
    MainScreenPanel->setActive(true);
    MenuPanel->setActive(false);
    screen.setActive(true);
    GameManager::instance->MenuScreen();
    FadePanel->toggle();
}

void UIHandler::LevelFailed() {
    start(loadingMenuFail());
}

// The finger that ended the level may be on the pause button; a pause under the fade could never be left.
void UIHandler::fadeLevelOut() {
    // The end routines wait in scaled seconds, which do not pass while the scale is 0, so the
    // pause has to be lifted before they wait.
    if (clock().scale == 0)
        resumebutton();
    pausebutton->setActive(false);
    FadePanel->toggle();
}

Routine UIHandler::loadingMenuFail() {
    fadeLevelOut();
    co_await seconds(1);
    auto& jingle = LevelFailedPanel->get<AudioSource>();
    jingle.clip = failedclip.at(randomInt(0, static_cast<int>(failedclip.size())));
    AudioManager::instance->PlaySFX(AudioManager::LevelEnd);
    showEndScreen(*LevelFailedPanel);
    // The jingle plays from the panel's own source and not through AudioManager, so the sound
    // setting is checked here. It comes after showEndScreen, when that panel is active.
    if (AudioManager::effectsOn())
        jingle.play();
    AnimatorState::FailTrigger();
    GameManager::state = GameManager::GameState::Fail;
    logDebug("Fail adssss");
    logDebug("LevelProgressionHyper ___ Failed ___ Level", GameManager::instance->userLevel + 1);
}

void UIHandler::Restart() {
    start(RestartLevel());
}

Routine UIHandler::RestartLevel() {
    playClick();
    FadePanel->toggle();
    // Real seconds also pass while a pause has stopped the clock; scaled ones would leave the
    // screen faded for good.
    co_await realSeconds(1);
    leaveFromInside();
    scenes().load(scenes().currentIndex());
}

void UIHandler::Next() {
    start(loadNextLevel());
}

Routine UIHandler::loadNextLevel() {
    playClick();
    LevelCompletePanel->setActive(false);
    GameManager::instance->walkPatient(GameManager::PatientSpot.x, GameManager::RightDoor);
    AnimatorState::Jhatka();
    co_await nextFrame();
    leaveFromInside();
    scenes().load(scenes().currentIndex());
}

void UIHandler::HomeButton() {
    setTimeScale(1); // the way home also leads from the pause
    leaveFromInside();
    scenes().load("ModeSelection");
}

void UIHandler::playClick() {
    if (AudioManager::effectsOn())
        click->play();
}

} // namespace plombix
