#pragma once

#include "treatment/kitchen/TeethBrushTool.h"

namespace plombix {

// One tap stirs the ingredients into toothpaste; then the brush is armed and the kitchen slides away.
class BowlStick : public Script {
public:
    static constexpr Vec2 InTheBowl{36, 104};
    static constexpr Vec2 SlidAway{0, 1700}; // where `parent` ends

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
    Ref<TeethBrushTool> _teethBrushTool;
    Ref<ScaleTween> _tweenScale;
};

} // namespace plombix
