#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// The drill: it opens each of two decayed teeth in an inner view. It is the second filling that passes the turn on.
class TeethHoleRemoveTool : public TrayTool {
public:
    std::array<Sprite, 2> moveableSprite, stationarySprite; // two looks, of which one is drawn by lot
    Ref<Object> leftInnerViewTeeth, rightInnerViewTeeth;    // of the holes named "1" and "2"
    Ref<Object> hintParent, hint1, hint2;

    void EnableTween() override;
    void ObjectBeginDrag();
    void ObjectPointerUp();
    void OneToolProcessed();
    void OneTeethProcess() { start(OneTeethProcessE()); }

private:
    static constexpr float offsetX = 48; // its working place, from the hole
    static constexpr float offsetY = -189;

    void onCreate() override;
    void onContactEnter(Collider& other) override;
    Routine DrillAnimE();
    Routine MoveBackE();
    Routine OneTeethProcessE();
    void openInnerView();

    int processedTeethCount = 0;
    std::string otherName;
};

} // namespace plombix
