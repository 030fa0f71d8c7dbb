#pragma once

#include "engine/Engine.h"

namespace plombix {

// Holds all the patients, of whom one stands in the clinic.
class CharacterManager : public Script {
public:
    std::vector<Ref<Object>> characters;

    void DisableAllCharacters();
    void SetMenuChatacter();

private:
    void onEnable() override { SetMenuChatacter(); }
};

} // namespace plombix
