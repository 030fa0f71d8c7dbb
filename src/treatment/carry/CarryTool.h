#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// The motions of the tools that take something out of the mouth to a dish. While one carries, it stays with the finger
// even after that has lifted, so that nothing is ever dropped on the way.
class CarryTool : public TrayTool {
public:
    Sprite spriteOfMovableTool2; // holding what it has picked
    bool haveAlreadyLeaf = false;

protected:
    void onFrame() override;

    bool mayPutDown() const { return mayHandle() && !haveAlreadyLeaf; }
    void grabWithLoad(); // `grab`, but what it holds stays in the picture
    void pick(Object& item);
    void unload();
    static void slideAway(Object& dish);
};

} // namespace plombix
