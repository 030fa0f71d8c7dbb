#pragma once

#include "engine/Engine.h"

namespace plombix {

// The title's blinking light, and the rests that its mascot takes.
class VELUN_MainMenuAnimation : public Script {
public:
    Ref<Image> light;
    Ref<Animator> chumta;

    void LightAnim() { start(blink()); }
    void ChumtaDelay() { start(rest()); }

private:
    void onStart() override;

    Routine blink();
    Routine rest();
};

} // namespace plombix
