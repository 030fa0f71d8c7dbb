#pragma once

#include "core/Fade.h"
#include "core/SoundController.h"

namespace plombix {

// The choice between a patient's visit and the 3D clinic.
class ModeSelection : public Script {
public:
    Ref<Object> mode1Button;
    Ref<Object> mode2Button;
    Ref<Object> loadingGO;

    void Mode1ButtonMethod();
    void Mode2ButtonMethod();
    void CallAd() {}

private:
    void onStart() override;

    Routine clickPulse(Ref<Object> btnGO);
    Routine loadMode(std::string scene);

    Ref<SoundController> _soundController;
    Ref<Fade> _fade;
};

} // namespace plombix
