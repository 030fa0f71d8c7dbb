/*
 * Slides a row of patients one step at a time and takes the chosen one on to the gameplay scene.
 * The locks are lifted once, at the start, while a tap reads the stored unlock again. A selection
 * stores the patient and shows GameplaySelection; LoadGameplay() then fades and leaves after 3 s.
 */
#include "menus/selection/NewSelectionManager.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/Visit.h"

namespace plombix {

namespace {

bool isUnlocked(int patient) {
    return patient >= 1 && patient <= PatientCount && MyUtils::GetBool(unlockKey(patient));
}

} // namespace

void NewSelectionManager::onStart() {
    for (int patient = 1; patient <= PatientCount; ++patient)
        if (isUnlocked(patient))
            unlockImages[patient - 1]->setActive(false);
}

void NewSelectionManager::Forward() {
    // The row runs left from 0. With four patients the last stop is -2400, and from there no
    // further step is taken.
    if (const float x = playerParent->localPosition.x; canSwipe && x > -Spacing * (PatientCount - 1))
        swipeTo(x - Spacing);
}

void NewSelectionManager::Backward() {
    if (const float x = playerParent->localPosition.x; canSwipe && x < 0)
        swipeTo(x + Spacing);
}

void NewSelectionManager::swipeTo(float x) {
    // Swipes are refused until the tween ends, because the next target is worked out from the
    // row's current position and a half-finished slide would leave it between stops.
    canSwipe = false;
    tween(playerParent).moveToX(x, {.time = swipeTime, .space = Local, .onComplete = [this] { canSwipe = true; }});
}

void NewSelectionManager::SelectCharacter(int charIndex) {
    if (!isUnlocked(charIndex))
        return;
    MyConstants::CHARACTER_INT = charIndex;
    GameplaySelection->setActive(true);
}

void NewSelectionManager::LoadGameplay() {
    _fade->FadeIn();
    loadingGO->setActive(true);
    after(3, [] { scenes().load("GameplayCommon"); });
}

} // namespace plombix
