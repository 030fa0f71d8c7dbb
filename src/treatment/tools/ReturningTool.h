#pragma once

#include "treatment/tools/DragTool.h"

namespace plombix {

// The motions of the tools that keep one look, are taken up by a press, and fly to a place of their own.
class ReturningTool : public DragTool {
public:
    static constexpr float FlightTime = 0.4f;
    static constexpr Vec2 BesideFinger{30, 0};

    Vec2 returningPos{0};
    Ref<Object> nextTool; // hears that the work is done

    void MoveBack() { start(MoveBackE()); }

protected:
    void onCreate() override;
    virtual Routine MoveBackE() = 0; // ends its work

    void arm();    // movable and pulsing, it flies to `returningPos`
    void takeUp(); // with a tap sound: seeking contacts and no longer pulsing
    void letGo();  // back to `returningPos`, pulsing
    void freeze(); // not movable, not pulsing, seeking no contacts
    void park();   // after its work: back under its first parent, to `returningPos` and upright
    Routine parkAndSlideOut();

    Ref<Object> stationaryParet;
};

} // namespace plombix
