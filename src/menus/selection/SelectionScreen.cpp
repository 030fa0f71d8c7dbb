/*
 * Brings the patients in and turns the first tap on one of them into a visit. ClickCharacter()
 * settles the patient and the scene before it calls LoadGameplay(), since load() reads sceneName
 * when it leaves. In the career, a patient who has been played goes to a career scene instead of
 * the common one.
 */
#include "menus/selection/SelectionScreen.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/SoundController.h"
#include "core/Visit.h"
#include "menus/Transitions.h"

namespace plombix {

void SelectionScreen::onStart() {
    start(entrance());
    careerLevel = MyUtils::GetInt(MyConstants::CAREER_MODE_LEVEL);
    SetModeTag();
}

void SelectionScreen::SetModeTag() {
    mode->setSprite(inCareer() ? advancedMode : careerMode);
}

Routine SelectionScreen::entrance() {
    // Patients 2, 0 and 3 pop up with a sound each, 0.1 s apart. Patient 1 follows without one,
    // and the last sound goes with the slide of the whole row.
    static constexpr std::array WithSound{2, 0, 3};
    co_await seconds(1);
    for (const int index : WithSound) {
        sound().PlayPop();
        popUp(index);
        co_await seconds(0.1f);
    }
    popUp(1);
    co_await seconds(0.2f);
    sound().PlayPop();
    tween(charactersParent).moveToX(RowRestingX, local(1.3f, Ease::OutBack));
}

void SelectionScreen::popUp(int index) {
    tween(characters[index]).scaleTo(1, local(0.2f, Ease::OutBack));
}

void SelectionScreen::ClickCharacter(int charNo) {
    // The exchange returns the old value, so the first tap passes and later ones are dropped.
    // Nothing here clears the flag again.
    if (std::exchange(hasSelectedChar, true))
        return;
    sound().PlayButtonTap_1();
    MyConstants::CHARACTER_INT = charNo;
    sceneName = firstSceneOfVisit(charNo);
    LoadGameplay();
}

std::string SelectionScreen::firstSceneOfVisit(int charNo) const {
    if (!inCareer() || !MyUtils::GetBool(playedKey(charNo)))
        return "GameplayCommon";
    // A stored level beyond CareerLevelCount is held to the last career scene; otherwise
    // selectedCareerLevel() picks it.
    return careerScene(careerLevel > CareerLevelCount ? CareerLevelCount : selectedCareerLevel());
}

void SelectionScreen::CharacterClickAnimation(Ref<Object> character) {
    character->get<Button>().interactable = false;
    tween(character).scaleTo(1.1f, linear(0.1f));
    // The 0.1 s delay lets the growth to 1.1 end before the shrink back begins.
    tween(character).scaleTo(1, linear(0.1f).after(0.1f));
}

Routine SelectionScreen::load() {
    co_await seconds(0.5f);
    co_await showLoadingPanel(loadingGO);
    co_await seconds(3);
    leaveFor(sceneName);
}

} // namespace plombix
