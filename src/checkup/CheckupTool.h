#pragma once

#include "checkup/GameplayCommonManager.h"

namespace plombix {

// What the four check-up tools share: each is dragged from the tray while it is on offer, docks on its target, does
// its own work there and goes home.
class CheckupTool : public Script {
public:
    Ref<Object> stationaryParent;
    bool canMove = true; // until it has docked
    Ref<Object> finishParticle;
    Ref<ScaleTween> _tweenScaleOfTool;
    Ref<Object> hint;
    Ref<Object> movingTool; // its look while it is held or at work

    const std::string& targetTag() const { return targetTag_; }
    bool isHeld() const { return canMove && isBegin; }

    void ObjectPointerDown() {}
    void ObjectBeginDrag();
    void ObjectDrag();
    void ObjectPointerUp();
    void ObjectEndDrag() {}
    void EnableTween();

protected:
    CheckupTool(int number, std::string targetTag) : number_(number), targetTag_(std::move(targetTag)) {}

    virtual void dock(Object& target) = 0;

    void sitOn(Object& parent, Vec2 at);
    void showMovingLook(bool moving);
    Routine sparkle(float duration);
    Routine goHome(Ease ease);
    void passTheTurn();

    Ref<Image> imgOfTool;

private:
    void onStart() override;
    void onContactEnter(Collider& other) override;
    bool isOnOffer() const { return canMove && _gameplayCommonManager->processedTool == number_; }
    void setHeld(bool held);

    int number_;
    std::string targetTag_;
    Ref<GameplayCommonManager> _gameplayCommonManager;
    Vec3 stationartyPos{0};
    Ref<Collider> _boxCollider2D;
    bool isBegin = false;
};

} // namespace plombix
