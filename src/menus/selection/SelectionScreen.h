#pragma once

#include "engine/Engine.h"

#include <array>

namespace plombix {

// The choice of a patient.
class SelectionScreen : public Script {
public:
    static constexpr float RowRestingX = -300; // where the entrance leaves `charactersParent`

    std::array<Ref<Object>, 4> characters;
    Ref<Object> charactersParent;
    Ref<Image> mode; // the tag shows the mode that a tap would switch to
    Sprite careerMode;
    Sprite advancedMode;
    Ref<Object> loadingGO;

    void ClickCharacter(int charNo);
    void CharacterClickAnimation(Ref<Object> character);
    void LoadGameplay() { start(load()); }
    void Change(const std::string& scene) { scenes().load(scene); }

private:
    void onStart() override;

    void SetModeTag();
    std::string firstSceneOfVisit(int charNo) const;
    void popUp(int index);
    Routine entrance();
    Routine load();

    int careerLevel = 0;
    std::string sceneName = "GameplayCommon";
    bool hasSelectedChar = false;
};

} // namespace plombix
