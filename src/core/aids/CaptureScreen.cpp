/*
 * Writes a numbered screenshot when K goes down and stores the next number, so a later run
 * continues the count.
 */
#include "core/aids/CaptureScreen.h"

namespace plombix {

void CaptureScreen::onStart() {
    num = preferences().getInt("Screenshot", 1);
}

void CaptureScreen::onFrame() {
    if (!keys().wentDown(Key::K))
        return;
    app().shell().saveScreenshot(app().dataFolder() / toText("Screenshot", num, ".png"), multiplier);
    preferences().setInt("Screenshot", ++num);
}

} // namespace plombix
