/*
 * Shows the patient at the zero-based index CurrentSelectedplayer, and does so again whenever the
 * manager is enabled.
 */
#include "classic/CharacterManager.h"

#include "classic/GameManager.h"

namespace plombix {

void CharacterManager::DisableAllCharacters() {
    for (const Ref<Object>& patient : characters)
        patient->setActive(false);
}

void CharacterManager::SetMenuChatacter() {
    showOnly(characters, GameManager::CurrentSelectedplayer);
}

} // namespace plombix
