/*
 * Walks a treatment through bottomTools. onStart shows the patient and calls NextTool a second
 * later; from then on NextTool ends one tool's turn and begins the next. GameFinished closes the
 * treatment with a sound, an unlocked patient and a delayed popup. toolSelected is shared state:
 * the tools set it while they work, and NextTool clears it.
 */
#include "treatment/GameplayMainManager.h"

#include "core/Fade.h"
#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/SoundController.h"
#include "core/Visit.h"
#include "menus/career/CareerModeSelection.h"
#include "treatment/tools/CylinderOxygenTool.h"
#include "treatment/tools/WaterMouthTool.h"

namespace plombix {

GameplayMainManager::GameplayMainManager() {
    // callLater in onStart finds NextTool by this string, so the names here must match those used
    // by callers.
    answers("NextTool", &GameplayMainManager::NextTool);
    answers("GameFinished", &GameplayMainManager::GameFinished);
    answers("EnableGumInjuryPopup", &GameplayMainManager::EnableGumInjuryPopup);
    answers("DisableGumInjuryPopup", &GameplayMainManager::DisableGumInjuryPopup);
    answers("ActivateBar2", &GameplayMainManager::ActivateBar2);
}

void GameplayMainManager::onStart() {
    _cylinderOxygenTool = findScript<CylinderOxygenTool>();
    _waterMouthTool = findScript<WaterMouthTool>();
    _fade = findScript<Fade>();
    // SelectedPlayer reads i, so this comes first. Patients count from 1 and children from 0:
    // patient 3 is child 2.
    i = MyConstants::CHARACTER_INT;
    SelectedPlayer();
    if (inCareer()) // the way here through the patient selection has not said which level this is
        CareerModeSelection::levelNo = selectedCareerLevel();
    callLater("NextTool", 1);
}

void GameplayMainManager::onFrame() {
    if (keys().wentDown(Key::A))
        UnlockCharacter();
}

void GameplayMainManager::SelectedPlayer() {
    allCharacterParent->child(i - 1).setActive(true);
}

void GameplayMainManager::NextTool() {
    // Signed on purpose: compared with an unsigned size, the -1 before the first turn would become
    // huge and end the method here.
    const int toolCount = static_cast<int>(bottomTools.size());
    if (currentSelectedTool >= toolCount)
        return;
    toolSelected = false;
    if (currentSelectedTool != -1)
        bottomTools[currentSelectedTool]->get<ScaleTween>().setEnabled(false);
    // With three tools the index runs -1, 0, 1, 2, 3. At 3 the last tool has been stilled and none
    // is left to start; the check at the top turns later calls away.
    if (++currentSelectedTool == toolCount)
        return;

    Object& tool = *bottomTools[currentSelectedTool];
    tool.get<ScaleTween>().setEnabled(true);
    tool.bringToFront();
    if (tool.parent()->active())
        tool.send("EnableTween");
}

void GameplayMainManager::TeethFilligComplete() {
    // The first filling is only counted; the second moves the treatment on.
    if (++teethFillingCount < 2)
        return;
    if (inCareer()) {
        logDebug("TeethFill");
        GameFinished();
    } else {
        // The bar goes up before NextTool, which sends EnableTween only if the tool's parent is
        // active.
        ActivateBarNew();
        NextTool();
    }
}

void GameplayMainManager::GameFinished() {
    DisableGreenOxygen();
    sound().PlayGoodJobSound();
    UnlockCharacter();
    logDebug("gamefinished");
    start(ShowFinalPopup());
}

void GameplayMainManager::UnlockCharacter() {
    // i moves on before the key is built: after patient 3 this sets key 4, and a second call would
    // set key 5.
    MyUtils::SetBool(unlockKey(++i), true);
}

Routine GameplayMainManager::ShowFinalPopup() {
    co_await seconds(2);
    particle->get<Particles>().play();
    if (!inCareer()) {
        finalDonePopUp->setActive(true);
        co_return;
    }
    // The saved level only rises: finishing level 3 again with 5 saved leaves 5.
    if (MyUtils::GetInt(MyConstants::CAREER_MODE_LEVEL) < CareerModeSelection::levelNo)
        MyUtils::SetInt(MyConstants::CAREER_MODE_LEVEL, CareerModeSelection::levelNo);
    careerModePopup->setActive(true);
}

void GameplayMainManager::DoneButtonMethod() {
    _fade->FadeIn();
    scenes().load("ModeSelection");
}

Routine GameplayMainManager::DisableGumInjuryPopupE() {
    _tweenInjuryPopup->playBackward();
    // Gives the backward tween time to play before the popup is hidden and the turn passes on.
    co_await seconds(1);
    showGumInjuryPopup(false);
    NextTool();
}

Routine GameplayMainManager::ResetMouthE() {
    co_await seconds(static_cast<float>(randomInt(10, 15)));
    tween(mouthWaterGO).scaleTo(1, linear(15));
}

void GameplayMainManager::ChangeToothSprite() {
    tooth->setEnabled(true);
    tooth->setSprite(newToothSprite);
    tween(tooth->object()).scaleTo(1.25f, linear(0.2f).after(1));
    // The delay is the first tween's 1 second plus its 0.2, so the tooth shrinks back just as it
    // has finished growing.
    tween(tooth->object()).scaleTo(1, linear(0.2f).after(1.2f));
}

void GameplayMainManager::showGumInjuryPopup(bool shown) {
    gumInjuryPopup->setActive(shown);
    bottomToolInjury->setActive(shown);
}

void GameplayMainManager::showGreenOxygen(bool shown) {
    if (greenOxygen)
        greenOxygen->setActive(shown);
}

void GameplayMainManager::showOnly(const Ref<Object>& bar) {
    for (const Ref<Object>& each : {bar1, bar2, bar3, barNew})
        each->setActive(each == bar);
}

void GameplayMainManager::zoomTo(float scale) {
    tween(bg).scaleTo(scale, linear(0.2f));
    tween(characterParent).scaleTo(scale, linear(0.2f));
}

void GameplayMainManager::letSideToolsTakeHits(bool takeHits) {
    _waterMouthTool->get<Image>().takesHits = takeHits;
    _cylinderOxygenTool->get<Image>().takesHits = takeHits;
}

} // namespace plombix
