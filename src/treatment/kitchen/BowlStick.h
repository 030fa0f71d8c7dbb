#pragma once

#include "engine/Engine.h"

namespace plombix {

// One tap stirs the ingredients into toothpaste; then the brush is armed and the kitchen slides away.
class BowlStick : public Script {
public:
    bool canMove = false;
    Ref<Object> pasteGO;
    Ref<Object> parent; // all that slides away
    Ref<Object> toothPastePanel;
    Ref<Object> teethBrushGO;

    void EnableStick();
    void ObjectPointerDown();

private:
    void onStart() override;
    Routine BowlStickE();

    Ref<Animator> anim;
    Ref<Image> imgOfPaste;
    Ref<ScaleTween> _tweenScale;
};

} // namespace plombix
