#pragma once

#include "treatment/tools/DragTool.h"

namespace plombix {

// The motions of the tools that lie on a tray: they are taken up with a drag, look different in the hand, and go back
// to where they lay.
class TrayTool : public DragTool {
public:
    static constexpr Vec2 Centre{0.5f};

    Ref<Object> moveableParent; // its parent while it works
    Sprite spriteOfMovableTool;
    Sprite spriteOfStationaryTool;
    Ref<Object> finishParticle;

    // What most of them do; a tool that differs has its own.
    virtual void EnableTween() { takeTurn(); }
    virtual void ObjectPointerDown() {}
    virtual void ObjectDrag() { follow(); }
    void ObjectEndDrag() {}

protected:
    TrayTool() { answers("EnableTween", &TrayTool::EnableTween); }

    void onCreate() override;

    // Into the hand: at the finger, in its held look and at full size, seeking contacts and no longer pulsing.
    void takeUp(Vec2 pivot = Centre);

    // The usual beginning of a drag: `takeUp` with a tap sound, while it and the side tools take no hits.
    void grab(Vec2 pivot = Centre);

    // The usual drag.
    void follow(Vec2 shift = Vec2(0));

    // Back to its place on the tray; the look stays.
    void goHome();

    // `goHome` in its resting look, seeking no contacts.
    void putDown(Vec2 pivot = Centre);

    // The usual release away from a target: `putDown`, pulsing again and without its hint.
    void putBack(Object& hint);

    void straighten() { tween(object()).rotateTo(0, local(0.5f)); }

    Ref<Object> stationaryParent;
    Vec3 stationartyPos{0};
};

} // namespace plombix
