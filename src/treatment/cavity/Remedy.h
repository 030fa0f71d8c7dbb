#pragma once

#include "engine/Engine.h"

namespace plombix {

// The motions of what lies on an inner view's tray, to be dropped into the cavity.
class Remedy : public Script {
public:
    Ref<Object> moveableParent; // shared with the cavity's target
    Ref<Object> hint;
    bool canMove = true;

    void ObjectPointerUp();

    // They wait for no turn, and only a drag moves them.
    void EnableTween() {}
    void ObjectPointerDown() {}
    void ObjectEndDrag() {}

protected:
    void onCreate() override;

    void takeUp();
    void followFinger() { object().setPosition(pointer().position()); }
    bool docksOn(Collider& other); // only on the cavity, and only once
    Routine sink();                // wobbles down to the germs

private:
    Ref<Object> stationaryParent;
    Vec3 stationartyPos{0};
    Ref<Collider> _boxCollider2D;
};

} // namespace plombix
