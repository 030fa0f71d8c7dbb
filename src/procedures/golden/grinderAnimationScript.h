#pragma once

#include "procedures/golden/StrokeDouble.h"
#include "procedures/golden/grinderTool.h"

namespace plombix {

// The grinder while it cuts, and then the parting of the tooth from the rest of the block.
class grinderAnimationScript : public StrokeDouble {
public:
    static constexpr Vec2 Home{131, 17}; // on the tray

    Ref<Object> grinderMovable;
    Ref<Object> grinderStationary;
    Ref<Image> toolMovableImage; // shows the rotor's frames
    Ref<grinderTool> _grinderTool;
    Ref<PositionTween> _grinderToolOut;
    Ref<PositionTween> _markerToolOut;
    Ref<Object> goldCutBlock; // the waste, with the tween that drops it
    Ref<Object> cutLine;
    Ref<Object> markerLine;
    Ref<Image> goldBlock; // before the cut
    Ref<Object> goldToothBlock;
    Ref<Object> nextTool;
    Ref<Object> nextToolHammer;
    Ref<Object> nextTooth;

    void GrinderReturn();
    Routine IE_RotorMotion() { return _grinderTool->IE_RotorMotion(toolMovableImage); }
    Routine IE_InitialToolsOut();

private:
    void onStart() override;
};

} // namespace plombix
