#pragma once

#include "core/Fade.h"

namespace plombix {

// Any popup: it pops in each time it is shown, and closes or leads to another scene.
class PopupParent : public Script {
public:
    Ref<Object> popUp;
    Ref<Object> parent;

    void CloseButton();
    void PlayButton(std::string scene);

private:
    void onEnable() override { start(popIn(), "popIn"); }
    void onStart() override { _fade = findScript<Fade>(); }

    Routine popIn();
    Routine close();
    Routine play();

    std::string sceneToLoad;
    Ref<Fade> _fade;
};

} // namespace plombix
