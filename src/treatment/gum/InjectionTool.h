#pragma once

#include "treatment/tools/TrayTool.h"

namespace plombix {

// The syringe: dropped on a sore spot, it waits there for a tap. The turn passes on after the second spot.
// Its two looks are child objects.
class InjectionTool : public TrayTool {
public:
    Ref<Object> hint; // its children, if any, are in the order of the spots
    Ref<Object> stationaryGO, moveableGO;
    Ref<Image> injection;
    std::array<Sprite, 3> inj;
    Sprite defaultInjSpr;

    void ObjectPointerDown() override;
    void ObjectBeginDrag();
    void ObjectPointerUp();

    bool awaitsTap() const { return isCollided && !isPressed; }

private:
    void onCreate() override;
    void onContactEnter(Collider& other) override;
    Routine PopE() { return pop(object()); }
    Routine MoveBackE();
    void endInjection();
    void showInHand(bool inHand);

    Ref<Object> parentObj;
    Ref<Image> imgOfOther;
    int count = 0;
    bool isCollided = false;
    bool isPressed = false;
};

} // namespace plombix
