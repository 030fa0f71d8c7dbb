/*
 * Loops over the frames at 0.05 s each, forwards and then backwards, with a longer rest at either
 * end.
 */
#include "treatment/face/CharacterExpressionAnim.h"

namespace plombix {

// Hooked to enabling, so that each showing starts from the first frame.
void CharacterExpressionAnim::onEnable() {
    imgOfExpression = get<Image>();
    start(AnimationE());
}

Routine CharacterExpressionAnim::AnimationE() {
    while (true) {
        for (const Sprite frame : spriteOfExpression)
            co_await show(frame);
        co_await seconds(1);
        for (auto frame = spriteOfExpression.rbegin(); frame != spriteOfExpression.rend(); ++frame)
            co_await show(*frame);
        co_await seconds(2);
    }
}

Routine CharacterExpressionAnim::show(Sprite frame) {
    imgOfExpression->setSprite(frame);
    co_await seconds(0.05f);
}

} // namespace plombix
