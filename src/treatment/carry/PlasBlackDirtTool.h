#pragma once

#include "treatment/carry/BlackDirtTray.h"
#include "treatment/carry/CarryTool.h"

namespace plombix {

// The pliers pull the black tooth. They do not pass the turn on: the tooth that takes its place does.
class PlasBlackDirtTool : public CarryTool {
public:
    Ref<Object> blackDirtTrayGO;
    Ref<Object> hint;
    Ref<Object> teethTray;
    Ref<Object> goldenToothPanel;
    Ref<Object> greenOxygenParticle; // may be absent

    void ObjectBeginDrag();
    void ObjectPointerUp();

private:
    void onStart() override { _blackDirtTray = blackDirtTrayGO->get<BlackDirtTray>(); }
    void onContactEnter(Collider& other) override;
    Routine MoveBackE();
    Routine offerNewTooth();

    Ref<BlackDirtTray> _blackDirtTray;
};

} // namespace plombix
