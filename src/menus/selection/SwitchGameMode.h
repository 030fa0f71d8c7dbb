#pragma once

#include "engine/Engine.h"

namespace plombix {

// Asks whether to switch the career on or off, and reloads the patient selection if so.
class SwitchGameMode : public Script {
public:
    Ref<Object> popup;
    Ref<Image> BG;

    void OpenPopUp();
    void Yes() { start(switchMode()); }
    void No();
    void PlayAnim(Ref<Animator> animation);

private:
    void onStart() override { BG->setFade(0); }

    Routine shrink();
    Routine close();
    Routine switchMode();
};

} // namespace plombix
