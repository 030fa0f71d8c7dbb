#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// Put on the tongue, it opens the view of the germs; that view passes the turn on. It can be used from the start, so it
// can lead a bar that comes up in mid-treatment.
class MicroscopeTool : public TrayTool {
public:
    Ref<Object> hint;
    Ref<Object> panelTongueScreen;

    MicroscopeTool() { canMove = true; }

    void ObjectBeginDrag();
    void ObjectPointerUp();

private:
    void onContactEnter(Collider& other) override;
    Routine MoveBackE();
};

} // namespace plombix
