#pragma once

#include "procedures/golden/changeToothImage.h"
#include "procedures/golden/hammerAndShapeTool.h"

namespace plombix {

// Strikes the die three times on each spot, and after the last spot brings on the file and the polisher.
class hammerTool : public GoldsmithTool {
public:
    static constexpr Vec2 Home{191, 0}; // on the tray

    // Its pose under its target as a blow lands.
    static constexpr Vec2 StrikePosition{-24, -117};
    static constexpr float StrikeAngle = 91;

    Ref<Object> shapeTool; // the die's picture
    Ref<Object> tray;
    Ref<hammerAndShapeTool> _hammerAndShapeTool;
    Ref<Collider> hammerToolCollider;
    Ref<Object> smoothingTool;
    Ref<Object> polishTool;
    Ref<changeToothImage> _changeToothImage;
    Ref<Object> currentTooth;
    Ref<Object> nextTooth;
    Ref<Image> toothAfterHammer; // the dent under the die
    Ref<Particles> sparks;

    hammerTool() : GoldsmithTool(0.3f) {}

    Routine IE_HammerToolFunc();
    Routine IE_ToolsMoveBack();

private:
    void onStart() override { get<PositionTween>().setEnabled(true); }
    void onTouch(Collider& other) override;
    Routine swing();
    Routine makeWayForTheFile();

    int toolCount = 0; // spots finished
};

} // namespace plombix
