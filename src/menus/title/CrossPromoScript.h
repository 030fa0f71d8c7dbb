#pragma once

#include "engine/Engine.h"

namespace plombix {

// Another game's icon, which beats twice every so often.
class CrossPromoScript : public Script {
public:
    float defaultScale = 1;
    float enlargedScale = 1;
    Ease anim = Ease::Linear;
    float startWait = 6;
    float repeatDelay = 6;

    CrossPromoScript() { answers("AnimateIcon", &CrossPromoScript::AnimateIcon); }

    void AnimateIcon();
    void GoToLink();

private:
    void onEnable() override { callEvery("AnimateIcon", startWait, repeatDelay); }
    void onDisable() override { cancelCalls("AnimateIcon"); }
};

} // namespace plombix
