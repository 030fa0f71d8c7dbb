#pragma once

#include "classic/LevelManager.h"
#include "engine/Engine.h"

namespace plombix {

// The panel on which patients are bought and chosen. Patients count from 1.
class CharacterSelection : public Script {
public:
    Ref<Object> _goBuyCharacterPopup, _goPopup_NotEnoughCoins;
    std::vector<Ref<Object>> _goPlayers; // named "Char_1" and so on; child 0 is the price tray and child 1 the mark
    std::shared_ptr<const LevelManager> _lm;
    Ref<Object> _trRect; // the content that scrolls
    float ContentOffsetStart = 1500;

    // These two set the panel up from its buttons.
    void AssignSelectImgAndTray();
    void AssignCharacterPrices();

    static bool CheckIfUnlockedOrNot(int patient);
    void OnCharaterSelect(Object& button);
    void YesBuyCharacter();
    void NoBuyChar();

private:
    void onEnable() override;
    void select();
    void refreshButtons();

    int SelectedCharacter = 1; // the one tapped last, who may be locked
    int CurrentCharacterPrice = 0;
    std::vector<Ref<Object>> _goSelectImg, _goDataTray;
    std::vector<Ref<Text>> _txtPrice;
};

} // namespace plombix
