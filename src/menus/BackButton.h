#pragma once

#include "engine/Engine.h"

namespace plombix {

// Watches the back key for the whole run, and asks whether to quit.
class BackButton : public Script {
public:
    static inline Ref<BackButton> instance;

    Ref<Object> PanelBg; // its first child is the panel, which carries the open/close tween
    bool PanelShowed = false;

    void EscapePressed();
    void Btn_Yes();
    void Btn_No();

private:
    void onStart() override;
    void onFrame() override;

    TweenComponent& opening() const { return PanelBg->child(0).get<TweenComponent>(); }
    Routine logExit();
    Routine resume();
};

} // namespace plombix
