#pragma once

#include "engine/Engine.h"

namespace plombix {

// How the tools of the golden-tooth panel are dragged. The panel has no sequencer: each tool arms the next.
class GoldsmithTool : public Script {
public:
    bool canMove = false;
    Vec2 returningPos{0};
    Ref<ScaleTween> toolScale;
    Ref<Collider> toolCollid;

    void BeginDrag();
    void Drag();
    void PointerUp();

    void arm();
    void lock();
    bool isWaiting() const { return canMove && toolScale->enabled(); }
    bool isHeld() const { return canMove && !toolScale->enabled(); }

protected:
    explicit GoldsmithTool(float returnTime) : returnTime_(returnTime) {}

    // What a tool does besides the shared steps. None of them is called while it is locked.
    virtual void onTakenUp() {}
    virtual void onDragged() {}
    virtual void onPutDown() {}
    virtual void onTouch(Collider& /*other*/) {}

    void goHome();

    // Makes pictures take hits again, once the tool has had time to settle on the tray.
    Routine reset(Ref<Image> picture, Ref<Image> another = {});

private:
    void onContactEnter(Collider& other) final;

    float returnTime_;
};

} // namespace plombix
