#pragma once

#include "engine/Engine.h"

namespace plombix {

// The new tooth on its tray. It vanishes when it reaches the socket, which then shows it.
class TeethAttachBack : public Script {
public:
    bool canMove = true;

    void ObjectBeginDrag();
    void ObjectDrag();
    void ObjectPointerUp();

private:
    void onStart() override;
    void onContactEnter(Collider& other) override;

    Vec3 stationartyPos{0};
    Ref<Image> img;
    Ref<Collider> _boxCollider2D;
};

} // namespace plombix
