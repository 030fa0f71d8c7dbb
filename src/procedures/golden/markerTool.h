#pragma once

#include "procedures/golden/grinderTool.h"
#include "procedures/golden/markerAnimationScript.h"

namespace plombix {

// The first tool. At the block it gives way to its double, which draws the line.
class markerTool : public GoldsmithTool {
public:
    Ref<Image> toolStationaryImage;
    Ref<Image> toolMovableImage;
    Ref<Object> hint;
    Ref<Object> markerAnimationGO;
    Ref<markerAnimationScript> _markerAnimationScript;
    Ref<grinderTool> _grinderTool;

    markerTool() : GoldsmithTool(0.3f) {}

    void EnableTools();

private:
    void onStart() override;
    void onTakenUp() override;
    void onPutDown() override;
    void onTouch(Collider& other) override;
    void showHeld(bool held);
};

} // namespace plombix
