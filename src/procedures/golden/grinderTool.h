#pragma once

#include "procedures/golden/GoldsmithTool.h"
#include "procedures/golden/StrokeDouble.h"

namespace plombix {

// The second tool. At the block it gives way to its double, which cuts along the line.
class grinderTool : public GoldsmithTool {
public:
    Ref<Image> stationaryImage;
    Ref<Image> movableImage; // shows the rotor's frames
    std::array<Sprite, 4> rotorImages;
    Ref<Object> grinderHint;
    Ref<Object> grinderAnimationGO;
    Ref<StrokeDouble> _grinderAnimationScript;
    bool isRotorStop = false; // stops its double's rotor too

    grinderTool() : GoldsmithTool(0.3f) {}

    Routine IE_RotorMotion(Ref<Image> rotor);

private:
    void onStart() override { grinderHint->setActive(false); }
    void onTakenUp() override;
    void onPutDown() override;
    void onTouch(Collider& other) override;
    void showHeld(bool held);
};

} // namespace plombix
