/*
 * Shows the chosen patient and leads the check-up from tool to tool. A finished tool calls
 * NextTool(), whose routine lowers the tray, swaps the tools and raises it again, or starts the
 * ending after the last one. processedTool ties the two sides together: the tray routine advances
 * it, and each tool compares it with its own number.
 */
#include "checkup/GameplayCommonManager.h"

#include "checkup/CheckupTool.h"
#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/SoundController.h"
#include "core/Visit.h"

namespace plombix {

void GameplayCommonManager::onStart() {
    i = MyConstants::CHARACTER_INT;
    SelectedPlayer();
    OpenCareerDetailPopup();
    _fade = findScript<Fade>();
}

void GameplayCommonManager::onFrame() {
    if (keys().wentDown(Key::A))
        GamePlayEnd();
}

void GameplayCommonManager::SelectedPlayer() {
    // Patients count from 1; a number outside the range leaves the characters as they are.
    if (i < 1 || i > PatientCount)
        return;
    DisableAll();
    characters()[i - 1]->setActive(true);
}

void GameplayCommonManager::DisableAll() {
    for (const Ref<Object>& character : characters())
        character->setActive(false);
}

void GameplayCommonManager::OpenCareerDetailPopup() {
    if (inCareer() && !MyUtils::GetBool(playedKey(i)))
        careerDetailPopup->setActive(true);
}

// The tray dips out of sight with the finished tool and comes up with the next.
Routine GameplayCommonManager::setTray() {
    co_await seconds(0.5f);
    // Until processedTool is advanced below, offeredTool() still means the finished tool.
    offeredTool().get<ScaleTween>().setEnabled(false);
    tween(tray).moveToY(-700, linear(0.5f));
    // Longer than the 0.5 s move, so the swap happens once the tray is down.
    co_await seconds(0.7f);
    offeredTool().setActive(false);
    // After tool 4 the number becomes 5, which bottomBarTools (slots 0 to 4) does not have, so the
    // routine must return before calling offeredTool() again.
    if (++processedTool > ToolCount) {
        GamePlayEnd();
        co_return;
    }
    offeredTool().setActive(true).bringToFront();
    tween(tray).moveToY(0, linear(0.5f));
    co_await seconds(0.5f);
    offeredTool().get<CheckupTool>().EnableTween();
}

Routine GameplayCommonManager::GamePlayEndE() {
    co_await seconds(1);
    _fade->FadeInFadeOut();
    sound().PlayGoodJobSound();
    co_await seconds(1);
    if (inCareer()) {
        // Marks this patient as played, which keeps OpenCareerDetailPopup() from showing the popup
        // for them again.
        MyUtils::SetBool(playedKey(MyConstants::CHARACTER_INT), true);
        scenes().load(careerScene(selectedCareerLevel()));
    } else {
        const auto treatment = static_cast<Treatment>(randomInt(0, TreatmentCount));
        scenes().load(sceneOf(treatment));
        storeTreatment(treatment);
    }
}

} // namespace plombix
