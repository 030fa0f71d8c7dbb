#pragma once

#include "engine/Engine.h"

namespace plombix {

// Greets a patient's first career visit: slides in, types its message out and slides away.
class CareerDetailPopup : public Script {
public:
    Ref<Object> popup;
    Ref<Text> txtString;
    float wordsPerSecond = 1; // a word is eight characters

    void PopupIn() { start(slideIn()); }
    void PopupOut() { start(slideOut()); }

private:
    void onStart() override;
    void onFrame() override;

    Routine slideIn();
    Routine slideOut();

    std::string strOfTxt;
    float timeElapsed = 0;
    bool textAnimBool = false; // typing
};

} // namespace plombix
