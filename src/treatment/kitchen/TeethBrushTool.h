#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// The toothbrush. The first tap opens the kitchen, where its paste is mixed; after that it scrubs four stains away.
class TeethBrushTool : public TrayTool {
public:
    static constexpr float RestingAngle = 60;

    Sprite spriteOfMovableTool2; // on the teeth
    bool isFirst = true;
    Ref<Object> toothPastePanel;

    TeethBrushTool() { answers("SetToothpaste", &TeethBrushTool::SetToothpaste); }

    void ObjectPointerDown() override;
    void ObjectBeginDrag();
    void ObjectPointerUp();
    void OneTeethProcess() { start(OneTeethProcessE()); }

private:
    void onContactEnter(Collider& other) override;
    void onContactExit(Collider& other) override;
    void SetToothpaste();
    Routine fallSilent();
    Routine OneTeethProcessE();
    Routine MoveBackE();

    int processedTeethCount = 0;
};

} // namespace plombix
