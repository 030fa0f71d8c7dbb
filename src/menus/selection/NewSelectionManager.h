#pragma once

#include "core/Fade.h"

#include <array>

namespace plombix {

// A carousel of the patients, each of whom is unlocked by treating the one before.
class NewSelectionManager : public Script {
public:
    static constexpr float Spacing = 800;

    Ref<Object> playerParent;
    float swipeTime = 1;
    std::array<Ref<Object>, 4> unlockImages; // the locks
    Ref<Fade> _fade;
    Ref<Object> loadingGO;
    Ref<Object> GameplaySelection;

    void Forward();
    void Backward();
    void SelectCharacter(int charIndex);
    void LoadGameplay();

private:
    void onStart() override;

    void swipeTo(float x);

    bool canSwipe = true;
};

} // namespace plombix
