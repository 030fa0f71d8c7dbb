#pragma once

#include "core/MyConstants.h"
#include "core/SoundController.h"
#include "treatment/GameplayMainManager.h"
#include "treatment/tools/ToolMotions.h"

namespace plombix {

// The parts and the smallest motions of anything that is dragged onto a target in a treatment. It decides nothing:
// each tool binds the pointer itself and calls these in its own order.
// Its object carries an image, a collider that is on only while the tool is carried, and a pulse.
class DragTool : public Script {
public:
    bool canMove = false;

protected:
    void onCreate() override;

    bool mayHandle() const { return canMove && !_gameplayMainManager->sideToolCollide; }
    void followFinger(Vec2 shift = Vec2(0)); // and whatever tween was moving it gives way
    void takeHits(bool on) { imgOfTool->takesHits = on; }
    void seekContacts(bool on) { _boxCollider2D->setEnabled(on); }
    void pulse(bool on) { _tweenScaleOfTool->setEnabled(on); }
    void takeTurn(); // movable and pulsing

    // After a release the tool stays deaf for 0.7 s, so that it gets home undisturbed.
    Routine reset();
    Routine resetBoth();       // wakes the side tools with it
    void resetWithSideTools(); // deafens them first

    Ref<GameplayMainManager> _gameplayMainManager;
    Ref<Image> imgOfTool;
    Ref<Collider> _boxCollider2D;
    Ref<ScaleTween> _tweenScaleOfTool;
    bool isBegin = false;
};

} // namespace plombix
