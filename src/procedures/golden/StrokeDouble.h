#pragma once

#include "engine/Engine.h"

namespace plombix {

// Stands in for the marker or the grinder once that has reached the block. Each new drag on it plays the next stroke.
class StrokeDouble : public Script {
public:
    bool hasCollided = false; // a new stroke may start
    Ref<Animator> lineAnim;   // its triggers are "step1", "step2" and so on
    Ref<Object> tray;

    void BeginDrag();

protected:
    void returnToTray(Vec2 at);

private:
    int clipNo = 1; // the next stroke
};

} // namespace plombix
