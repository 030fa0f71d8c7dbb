#pragma once

#include "engine/Engine.h"

namespace plombix {

// Shows the frame rate in the top right corner.
class MobileUtilsScript : public Script {
public:
    float frequency = 1; // seconds between samples

private:
    // Logic always runs at 60 frames a second, so the label counts how often it is drawn.
    struct Label : Text {
        using Text::Text;
        void draw(Painter& painter, const Brush& brush) const override;

        mutable int timesDrawn = 0;
    };

    void onStart() override;
    void onFrame() override;
    Routine FPS();

    Ref<Label> fps;
};

} // namespace plombix
