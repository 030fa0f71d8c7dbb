#pragma once

#include "treatment/dirt/SpotTool.h"

namespace plombix {

// The scraper. It arms itself when its bar comes up, scratches off three green spots and arms the next tool.
class GreenDirtTool : public SpotTool {
public:
    Ref<Object> nextTool1;

    void ObjectPointerDown();
    void ObjectDrag() { followWhileFree(); }
    void ObjectPointerUp() { release(); }

private:
    void onStart() override { EnableTween(); }
    void onContactEnter(Collider& other) override;
    Routine ScratchE();
    Routine MoveBackE() override;
};

} // namespace plombix
