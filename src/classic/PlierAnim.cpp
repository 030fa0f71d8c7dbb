/*
 * Drives the clip of a tooth's change from the finger. While the finger is down pain rises, and
 * once it has moved far enough the clip runs; lifting it freezes the clip and lets pain fall.
 * Events in the clip call back here: OnChange takes control from the finger, OnStop returns it,
 * and OnAnimComplete leaves the new tooth in place and reports it. Full pain fails the level
 * instead.
 */
#include "classic/PlierAnim.h"

#include "classic/AudioManager.h"
#include "classic/ClinicPrefs.h"
#include "classic/GameManager.h"
#include "classic/TeethRef.h"
#include "classic/ToolRotate.h"
#include "classic/ToolWork.h"
#include "classic/ToothTasks.h"
#include "classic/UIHandler.h"
#include "engine/space/MeshRenderer.h"

namespace plombix {

PlierAnim::PlierAnim() {
    answers("PlayIntervalSound", &PlierAnim::PlayIntervalSound);
}

void PlierAnim::onCreate() {
    anim = get<Animator>();
}

void PlierAnim::onEnable() {
    touchPos = pointer().position();
}

void PlierAnim::onStart() {
    showPainBar();
}

void PlierAnim::onFrame() {
    if (pointer().wentDown())
        touchPos = pointer().position();
    if (fingerAtWork()) {
        raisePain(0.4f);
        // Measured from the press, not from the last frame, so past 17.2 the pull goes on even
        // while the finger holds still.
        if (const float touchDistance = glm::distance(touchPos, pointer().position()); touchDistance > 17.2f)
            pull();
        // halveReward() clears is2x, so the next frame does not halve again.
        if (pain() >= 0.83f && UIHandler::instance->is2x)
            halveReward();
        if (pain() == 1 && !std::exchange(failedCalledOnce, true)) {
            setEnabled(false);
            AudioManager::instance->sounds.at(AudioManager::PullCreak)->setEnabled(false);
            GameManager::instance->LevelFailed();
        }
    } else {
        rest();
    }
    if (pain() > 0.7f)
        onPain.raise();
}

void PlierAnim::pull() {
    wobble(true);
    // While the clip runs by itself a drag only wobbles the tooth.
    if (!inControl)
        return;
    // Played once; later pulls only restore the speed, so the clip goes on from where rest() froze
    // it.
    if (!std::exchange(calledOnce, true))
        anim->play(toText("plier", toothAbove(object()).teethPos));
    if (!std::exchange(intervalSoundStarted, true))
        receive("PlayIntervalSound");
    anim->speed = 1;
}

void PlierAnim::rest() {
    letPainFall();
    intervalSoundStarted = false;
    stop("PlayIntervalSound");
    // Without this test, lifting the finger would freeze the stretch between OnChange and OnStop.
    if (inControl)
        anim->speed = 0;
    wobble(false);
}

// The complete screen will offer to win the other half back.
void PlierAnim::halveReward() {
    UIHandler& ui = *UIHandler::instance;
    int& reward = GameManager::instance->levelReward;
    logDebug("claimed:", reward);
    reward /= 2;
    logDebug("2x claim");
    logDebug("2xwala:", reward);
    ui.nextbutton->setActive(false);
    ui.coinsReward3x->setActive(false);
    ui.coinsReward2x->setActive(true);
    ui.claim->setActive(false);
    ui.is2x = ui.is3x = false;
}

void PlierAnim::wobble(bool on) {
    object().parent()->get<RotationTween>().setEnabled(on);
}

Routine PlierAnim::PlayIntervalSound() {
    for (;;) {
        AudioManager::instance->PlaySFXOneShot(AudioManager::PullCreak);
        if (finalPush)
            AudioManager::instance->PlaySFXOneShot(AudioManager::PullStretch);
        co_await seconds(0.3f);
    }
}

void PlierAnim::OnChange() {
    inControl = false;
    anim->speed = 1;
    AudioManager::instance->PlaySFX(AudioManager::ToolChange);
}

void PlierAnim::OnStop() {
    inControl = true;
    anim->speed = 0;
}

void PlierAnim::FinalPlugingSound() {
    finalPush = true;
}

void PlierAnim::ChangeTeeth() {
    // A finger still down must move another 17.2 before it pulls again.
    touchPos = pointer().position();
    wobble(false);
    const auto& designs = GameManager::instance->levelManager->_teethDesigns.teethDesigns;
    overlayOf(object(), GPType::Change).get<MeshRenderer>().material =
        designs.at(storedIndex("TeethDesign", LevelManager::designCount));
    logDebug("teethChange");
}

void PlierAnim::OnAnimComplete() {
    GameManager& game = *GameManager::instance;
    wobble(false);
    pain() = 0;
    game.currentTool->setActive(true);
    game.toolParent->get<ToolRotate>().setEnabled(true);
    Object& newTooth = overlayOf(object(), GPType::Change);
    // Under the pliers' own parent, it stays when the pliers are switched off below.
    newTooth.setParent(*object().parent());
    newTooth.get<MeshCollider>().setEnabled(false);
    onRelieve.raise();
    game.ToothCompletion(toothAbove(object()).teethPos);
    object().setActive(false);
}

} // namespace plombix
