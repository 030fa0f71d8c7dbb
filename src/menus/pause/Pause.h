/*
 * Opening this popup ends by stopping game time; resuming, going home or being destroyed while
 * paused sets it going again through unpause().
 */
#pragma once

#include "engine/Engine.h"

namespace plombix {

// The pause popup of a visit.
class Pause : public Script {
public:
    Ref<Object> pausePopupParent;
    Ref<Object> popup;
    Ref<Object> transBG;

    void PauseClicked(Ref<Animator> animation);
    void ResumeClick();
    void Home();

private:
    void onDestroy() override;

    void unpause();
    Routine open();
    Routine close();
    void show(bool shown);
};

} // namespace plombix
