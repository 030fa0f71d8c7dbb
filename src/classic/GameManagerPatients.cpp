// How patients walk in and out of the clinic.
#include "classic/CharacterManager.h"
#include "classic/GameManager.h"

namespace plombix {

Routine GameManager::welcomePatient() {
    co_await seconds(0.05f);
    characterManager->object().parent()->get<PositionTween>().setEnabled(true);
    stepOut();
}

void GameManager::NextCharacter() {
    // Ignored while a swap is running or at the last patient; the list does not wrap around.
    if (!arrowsPressedOnce && currentCharacter + 1 < std::ssize(characterManager->characters))
        start(swapPatient(+1, LeftDoor, RightDoor));
}

void GameManager::PreviousCharacter() {
    if (!arrowsPressedOnce && currentCharacter > 0)
        start(swapPatient(-1, RightDoor, LeftDoor));
}

void GameManager::SetCurrentCharacter(int character) {
    // An index out of range leaves the choice as it was. This changes the index only; showing the
    // model is up to swapPatient.
    if (character >= 0 && character < std::ssize(characterManager->characters))
        currentCharacter = character;
}

Routine GameManager::swapPatient(int step, float exitX, float entranceX) {
    arrowsPressedOnce = true;
    stepOut();
    walkPatient(PatientSpot.x, exitX);
    co_await seconds(0.5f);
    characterManager->DisableAllCharacters();
    SetCurrentCharacter(currentCharacter + step);
    characterManager->characters.at(currentCharacter)->setActive(true);
    walkPatient(entranceX, PatientSpot.x);
    // Triggers the new patient's animation, since currentCharacter has changed since the first
    // call.
    stepOut();
    co_await seconds(1);
    arrowsPressedOnce = false;
}

void GameManager::walkPatient(float fromX, float toX) {
    auto& walk = characterManager->object().parent()->get<PositionTween>();
    walk.from = {fromX, PatientSpot.y, PatientSpot.z};
    walk.to = {toX, PatientSpot.y, PatientSpot.z};
    // The same tween serves every walk, so it must go back to its start after its ends are
    // replaced.
    walk.rewind();
    walk.setEnabled(true);
}

void GameManager::stepOut() {
    characterManager->characters.at(currentCharacter)->get<Animator>().setTrigger("Entered");
}

} // namespace plombix
