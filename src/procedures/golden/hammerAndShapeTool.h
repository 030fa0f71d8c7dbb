#pragma once

#include "procedures/golden/GoldsmithTool.h"
#include "procedures/golden/hintController.h"

namespace plombix {

class hammerTool;

// The shaping die: set on one of three spots, in any order, it waits there for the hammer.
// A spot's first child is its hint and its second the dent that the hammer makes.
class hammerAndShapeTool : public GoldsmithTool {
public:
    static constexpr std::array SpotTags{"hammerAndShapeToolCollider", "hammerAndShapeToolCollider2",
                                         "hammerAndShapeToolCollider3"};

    static constexpr Vec2 Home{-79, 0}; // on the tray
    static constexpr Vec2 PictureAtRest{-73, 20};

    // Its pose under a spot.
    static constexpr Vec2 SeatPosition{-60, 51};
    static constexpr float SeatAngle = -129.494f;

    hintController::Hints hints;
    Ref<hintController> _hintController;
    Ref<hammerTool> _hammerTool;
    Ref<Collider> hammerToolCollider;

    hammerAndShapeTool() : GoldsmithTool(0.3f) {}

    Routine IE_ToolsMoveIn();

private:
    void onStart() override;
    void onTakenUp() override;
    void onDragged() override { hammerToolCollider->setEnabled(false); }
    void onPutDown() override;
    void onTouch(Collider& other) override;

    Ref<Image> shapeTool;
};

} // namespace plombix
