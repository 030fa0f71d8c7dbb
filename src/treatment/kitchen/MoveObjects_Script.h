#pragma once

#include "treatment/kitchen/BowlCollider.h"

namespace plombix {

// An ingredient on the kitchen shelf. A vegetable follows the finger itself; the honey pot sends its stick.
class MoveObjects_Script : public Script {
public:
    Vec2 returnPosition{0}; // its place on the shelf
    Ref<Object> bowl;
    Ref<Object> MovingObj; // without it the ingredient cannot be taken

    void BeginDrag();
    void Drag();
    void EndDrag();
    void setParent() { object().setParent(*parentObj); }

private:
    void onStart() override;
    bool isHoneyPot() const { return object().name == "Honey_Shelf"; }
    bool poured() const { return object().tag == Untagged; }

    Ref<Object> honey_stick;
    Ref<BowlCollider> _BC;
    bool begin = false;
    Ref<Object> parentObj;
};

} // namespace plombix
