/*
 * Runs the panel where patients are chosen and bought. Tapping an owned patient selects them at
 * once, while a locked one opens the purchase popup, and a paid purchase ends in the same
 * select(). Stored keys and SelectedCharacter count from 1, but GameManager::CurrentSelectedplayer
 * counts from 0. The mark, tray and price lists follow the order of _goPlayers, so
 * AssignSelectImgAndTray() has to run before AssignCharacterPrices().
 */
#include "classic/CharacterSelection.h"

#include "classic/CharacterManager.h"
#include "classic/ClinicPrefs.h"
#include "classic/GameManager.h"
#include "classic/UIHandler.h"

namespace plombix {

namespace {

std::string ownedKey(int patient) {
    return toText("Character_", patient);
}

} // namespace

void CharacterSelection::AssignSelectImgAndTray() {
    // Emptied first, so that a repeated call does not append every button twice.
    _goSelectImg.clear();
    _goDataTray.clear();
    _txtPrice.clear();
    for (const Ref<Object>& button : _goPlayers) {
        logDebug("q nh chala bhai:");
        _goSelectImg.emplace_back(button->child(1));
        _goDataTray.emplace_back(button->child(0));
        _txtPrice.emplace_back(button->child(0).child(0).child(0).get<Text>());
    }
}

void CharacterSelection::AssignCharacterPrices() {
    // at() throws if there are fewer prices than buttons.
    for (size_t i = 0; i < _txtPrice.size(); ++i)
        _txtPrice[i]->text = toText(_lm->_EconomyData.CharacterPrice.at(i));
}

void CharacterSelection::onEnable() {
    // Patient 1 is always owned, so there is someone to select without paying.
    preferences().setInt(ownedKey(1), 1);
    SelectedCharacter = GameManager::CurrentSelectedplayer + 1; // the stored choice, made valid
    refreshButtons();
    _trRect->localPosition.x = ContentOffsetStart;
}

bool CharacterSelection::CheckIfUnlockedOrNot(int patient) {
    const bool owned = preferences().getInt(ownedKey(patient)) != 0;
    logDebug("characterno : ", patient, owned ? "is true" : "is false");
    return owned;
}

void CharacterSelection::refreshButtons() {
    // The price tray shows only on patients not yet owned; index 0 belongs to patient 1.
    for (int i = 0; i < std::ssize(_goDataTray); ++i)
        _goDataTray[i]->setActive(!CheckIfUnlockedOrNot(i + 1));
    showOnly(_goSelectImg, SelectedCharacter - 1);
    // Whoever the arrows had called in makes way, in the treatment as well as in the room.
    GameManager::instance->SetCurrentCharacter(GameManager::CurrentSelectedplayer);
    GameManager::instance->characterManager->SetMenuChatacter();
}

void CharacterSelection::OnCharaterSelect(Object& button) {
    // Renames the button itself: "Char_3" becomes "3", which std::stoi can read. On later taps the
    // prefix is gone and the name is used as it is.
    if (constexpr std::string_view Prefix = "Char_"; button.name.starts_with(Prefix))
        button.name.erase(0, Prefix.size());
    // Set even for a locked patient, because YesBuyCharacter() relies on this number and the price
    // below.
    SelectedCharacter = std::stoi(button.name);
    CurrentCharacterPrice = _lm->_EconomyData.CharacterPrice.at(SelectedCharacter - 1);
    if (CheckIfUnlockedOrNot(SelectedCharacter)) {
        logDebug("unlock hai character");
        select();
    } else {
        logDebug("unlock nh hai buy kara do, char no : ", SelectedCharacter);
        _goBuyCharacterPopup->setActive(true);
    }
}

void CharacterSelection::select() {
    GameManager::CurrentSelectedplayer = SelectedCharacter - 1;
    preferences().setInt("SelectedPlayer", SelectedCharacter);
    refreshButtons();
}

void CharacterSelection::YesBuyCharacter() {
    if (preferences().getInt("coins") < CurrentCharacterPrice) {
        _goPopup_NotEnoughCoins->setActive(true);
        return;
    }
    // Must be stored before select(), whose refreshButtons() reads it to hide the price tray.
    preferences().setInt(ownedKey(SelectedCharacter), 1);
    addToStored("coins", -CurrentCharacterPrice);
    _goBuyCharacterPopup->setActive(false);
    UIHandler::instance->UpdateCoins();
    select();
}

void CharacterSelection::NoBuyChar() {
    _goBuyCharacterPopup->setActive(false);
}

} // namespace plombix
